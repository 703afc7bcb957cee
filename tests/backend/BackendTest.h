#pragma once

#include "tests/support/backend/Requests.h"
#include "tests/support/backend/TestBackend.h"
#include "tests/support/backend/WireClient.h"

#include "backend/core/World.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace Backend {

/// The name that a table-driven test gives the case of an input file: "ink-price-lowest.json" is "ink_price_lowest".
inline std::string CaseNameOf(std::string file)
{
    file.resize(file.rfind('.'));
    std::ranges::replace(file, '-', '_');
    return file;
}

/// A running backend with two registered players.
class BackendTest : public testing::Test {
protected:
    enum List { kRequests, kInvites, kRunning, kFinished };

    explicit BackendTest(std::string storePublicKey = {})
        : backend(std::move(storePublicKey))
    {
        ann.Register("Ann", "secret", "ann@example.org");
        bob.Register("Bob");
    }

    static Json Games(WireClient& player, List list)
    {
        return player.Call("game/tembit/refreshCache").at("cacheableGameList").at(list).at("games");
    }

    static Json Read(WireClient& player, GameId game)
    {
        return player.Call("game/tembit/readGame", Requests::AboutGame(game));
    }

    static Json Play(WireClient& player, const Json& round) { return player.Call("game/vorlex/playRound", round); }

    static Json Say(WireClient& player, GameId game, const std::string& message)
    {
        return player.Call("game/tembit/sendChatMessage", {{"game", {{"id", game}, {"chatMessage", message}}}});
    }

    static std::string Contents(const std::filesystem::path& file)
    {
        return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
    }

    /// An input kept in tests/regressions/<topic>/, as it stands; empty when there is none.
    static std::string RegressionInput(const std::string& topic, const std::string& file)
    {
        return Contents(std::filesystem::path(VORLEX_SOURCE_DIR) / "tests/regressions" / topic / file);
    }

    /// Merges the input into a record of the store as damage would leave it; one whose members are paths, such as
    /// `$.table[0].score`, sets the values at those paths instead.
    void DamageRecord(const char* table, std::int64_t id, const std::string& input, const char* key = "id")
    {
        const Json members = Json::parse(input);
        const std::string update = std::string("UPDATE ") + table + " SET doc = ";
        const std::string row = std::string(" WHERE ") + key + " = ?1";
        backend.Transact([&](World& world) {
            if (!members.begin().key().starts_with('$'))
                world.db.Run((update + "json_patch(doc, ?2)" + row).c_str(), {id, input});
            else
                for (const auto& [path, value] : members.items())
                    world.db.Run((update + "json_set(doc, ?2, json(?3))" + row).c_str(), {id, path, value.dump()});
        });
    }

    /// Ann invites Bob, who accepts.
    GameId StartGame()
    {
        const GameId game = ann.Call("game/tembit/createGame", Requests::NewGame(bob.userId)).at("id");
        bob.Call("game/tembit/acceptGame", Requests::AboutGame(game));
        return game;
    }

    TestBackend backend;
    WireClient ann{backend.Settings()};
    WireClient bob{backend.Settings()};
    WireClient stranger{backend.Settings()};
};

} // namespace Backend
