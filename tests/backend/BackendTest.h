#pragma once

#include "tests/support/backend/Requests.h"
#include "tests/support/backend/TestBackend.h"
#include "tests/support/backend/WireClient.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace Backend {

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

    /// Ann invites Bob, who accepts.
    GameId StartGame()
    {
        const GameId game = ann.Call("game/tembit/createGame", Requests::NewGame(bob.userId)).at("id");
        bob.Call("game/tembit/acceptGame", Requests::AboutGame(game));
        return game;
    }

    TestBackend backend;
    /// Names the backend's seed with every failure, so that the run can be played again.
    const testing::ScopedTrace seedTrace{__FILE__, __LINE__, "the backend's dice: " + backend.SeedSetting()};
    WireClient ann{backend.Settings()};
    WireClient bob{backend.Settings()};
    WireClient stranger{backend.Settings()};
};

} // namespace Backend
