/*
 * Checks a round that is saved so it can be continued after a restart: first that reading refuses
 * impossible values, then that the store keeps it per player. The first test needs no app and
 * works on JSON text alone, while the second launches and restarts the app around the files it
 * leaves behind. Both start from the same valid round, ARound().
 */
#include "game/round/KeptRound.h"
#include "connector/json/JsonObject.h"
#include "connector/store/FilePersistence.h"
#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/users/UserMethods.h"
#include "tests/game/RoundTest.h"

#include <nlohmann/json.hpp>

namespace Vorlex {
namespace {

using namespace std::chrono_literals;
using TessaroConnector::Json;
using TessaroConnector::JsonError;
using TessaroConnector::JsonObject;

constexpr qint64 kAnna = 7;

// The values agree with one another, since reading checks them: 16 letters, 80000 ms left of
// 120000, and one move over tiles 0 to 3, which spell WORD and are the four low bits of usedTiles,
// 0xF.
KeptRound ARound()
{
    KeptRound kept;
    kept.owner = kAnna;
    kept.gameId = 12;
    kept.round = 2;
    for (const QChar letter : QString("WORDCASEMGIZTEBP"))
        kept.letters.push_back(letter);
    kept.words = {"WORD", "CASE"};
    kept.length = 120000;
    kept.left = 80000;
    kept.ticks = 1200;
    kept.moves = {{.tiles = {0, 1, 2, 3}, .time = 15066}};
    kept.usedTiles = 0xF;
    return kept;
}

// The undamaged text is read first. Each case then replaces a single member of it, so the error
// can come only from that member. Several values lie one step past a limit: 120001 ms left of
// 120000, tile 16 where 15 is the last, and 65536, which sets bit 16 when the sixteen tiles use
// bits 0 to 15.
TEST(KeptRoundReading, RefusesWhatNoRoundCanHold)
{
    const Json valid = Json::parse(TessaroConnector::ToJson(ARound()));
    EXPECT_EQ(TessaroConnector::FromJson<KeptRound>(valid.dump()).moves.at(0).time, 15066);

    const std::vector<std::pair<std::string, std::string>> damages{
        {"owner", "0"},
        {"mode", "1"}, // practice sends nothing
        {"mode", "5"},
        {"round", "3"},
        {"language", "13"},
        {"letters", R"(["W", "O"])"},
        {"length", "0"},
        {"left", "120001"},
        {"left", "-1"},
        {"left", R"("soon")"},
        {"ticks", "-1"},
        {"ticks", "1e12"},
        {"moves", R"([{"tiles": [16], "time": 0}])"},
        {"moves", R"([{"tiles": [], "time": 0}])"},
        {"moves", R"([{"tiles": [1], "time": -5}])"},
        {"wrongWords", "-1"},
        {"swipeDistance", "-12"},
        {"usedTiles", "65536"},
        {"speedGoals", "8"},
    };
    for (const auto& [member, value] : damages) {
        Json damaged = valid;
        damaged[member] = Json::parse(value);
        EXPECT_THROW((void)TessaroConnector::FromJson<KeptRound>(damaged.dump()), JsonError) << member << " " << value;
    }
}

using KeptRoundStore = Testing::RoundTest;

// A round belongs to its owner, so another player's id finds nothing, and the restart leaves the
// remaining time at 80000.
TEST_F(KeptRoundStore, IsItsPlayersAndOneThatCannotBeReadIsSetAsideAndNeverWrittenOver)
{
    Launch();
    KeptRounds::Keep(std::make_shared<KeptRound>(ARound()));
    RestartApp();
    Wait(2s);
    ASSERT_TRUE(KeptRounds::Of(kAnna));
    EXPECT_EQ(KeptRounds::Of(kAnna)->left, 80000);
    EXPECT_FALSE(KeptRounds::Of(kAnna + 1));

    // Each launch has a store of its own.
    const auto store = []() -> TessaroConnector::IPersistence& { return Vantorra::VantorraHost::Persistence(); };
    // More time left than the round is long, 999999 against 120000, makes the stored entry
    // unreadable. The restart then has to move it aside under another name.
    store().Put("kept_round_7", std::make_shared<JsonObject>(JsonObject::Of(ARound()).Set("left", 999999)));
    RestartApp();
    Wait(2s);
    EXPECT_FALSE(KeptRounds::Of(kAnna));
    const auto copies = [&] {
        // Needs a store that lies in a folder, as the cast throws for any other kind. The copy's
        // name begins with a dot, so the listing must include hidden files.
        const QDir folder(dynamic_cast<TessaroConnector::FilePersistence&>(store()).BasePath());
        return folder.entryList({".kept_round_7.damaged-*"}, QDir::Files | QDir::Hidden).size();
    };
    EXPECT_EQ(copies(), 1);
    KeptRounds::Keep(std::make_shared<KeptRound>(ARound()));
    EXPECT_TRUE(store().Contains("kept_round_7"));
    EXPECT_EQ(copies(), 1) << "a new round does not write over the damaged one";

    // Logging out removes the player's round from the store.
    Vantorra::UserMethods::Logout();
    EXPECT_FALSE(store().Contains("kept_round_7"));
}

} // namespace
} // namespace Vorlex
