/*
 * Checks the sample opponents from a client's side: Ann sends requests, the clock is moved
 * forward, and what the opponents did is read back from the answers. No test waits in real time;
 * an opponent acts once backend.Advance has passed its delay. Whole games are checked move by move
 * through ExpectHonestRound, while the other tests look at a restart, the language of chat replies
 * and the order of the rankings.
 */
#include "tests/backend/BackendTest.h"

#include "backend/games/Moves.h"
#include "backend/samples/SampleOpponents.h"
#include "game/rules/board/GridTexts.h"

#include <algorithm>
#include <set>

namespace Backend {
namespace {

using namespace Requests;
using namespace SampleOpponents;
using SamplePlayers = BackendTest;

// Replays player 2's recorded moves on the round's own board, checks each against the rules of the
// game, and compares the summed score with the stored one. Player 2 must have finished the round:
// without moves the score stays 0 and the check above 0 fails.
void ExpectHonestRound(const Json& round)
{
    using Texts = std::vector<std::string>;
    const Json& board = round["board"];
    const auto grid =
        Vorlex::GridFromTexts(round["languageId"], board["board"].get<Texts>(), board["bonus"].get<Texts>());
    auto unfound = board["words"].get<std::set<std::string>>();

    int score = 0;
    Duration last{0};
    for (const Move& move : Moves::Decode(round.value("player2Moves", ""), round.value("player2MoveTimes", ""))) {
        EXPECT_EQ(std::ranges::adjacent_find(move.tiles, std::not_fn(Vorlex::AreNeighbours)), move.tiles.end());
        EXPECT_EQ(std::set(move.tiles.begin(), move.tiles.end()).size(), move.tiles.size());
        // erase returns 1 just when the word was still in the set, so this refuses both a word
        // that the board does not list and a word played twice.
        EXPECT_EQ(unfound.erase(grid.value().GetWordWithoutSpecialCharacters(move.tiles)), 1U);
        // The first move is compared with 0 and each later one with its predecessor, so two moves
        // at the same time fail.
        EXPECT_GT(move.time, std::exchange(last, move.time));
        score += grid.value().TotalScoreForSequence(move.tiles);
    }
    EXPECT_LT(last, std::chrono::seconds(120));
    EXPECT_GT(score, 0);
    EXPECT_EQ(round["player2Score"], score);
}

TEST_F(SamplePlayers, OnePlaysAWholeHonestGameInEveryLanguage)
{
    for (int language = 0; language < std::ssize(Vorlex::BoardConstants::kLanguages); ++language) {
        SCOPED_TRACE(language);
        const GameId game = ann.Call("game/tembit/createGame", NewGame(-1, language)).at("id");
        backend.Advance(kJoinDelay);
        EXPECT_THAT(Read(ann, game)["player2User"].value("username", ""), testing::EndsWith("(bot)"));

        for (int round = 0; round < 3; ++round) {
            backend.Advance(kPlayDelay);
            ExpectHonestRound(Play(ann, Round(game, round, 10))["game"]["rounds"][round]);
        }
        EXPECT_EQ(Read(ann, game)["state"], 2);
    }
}

TEST_F(SamplePlayers, TheyAcceptPlayAndAnswerAfterAWhileEvenAcrossARestart)
{
    ann.Call("user/registerPushId", {{"user", {{"deviceToken", "a"}}}});
    const GameId game = ann.Call("game/tembit/createGame", NewGame(backend.IdOf("Ingrid (bot)"))).at("id");
    Say(ann, game, "Hello");
    EXPECT_EQ(Read(ann, game)["state"], 0);

    // The backend is down while the delays run out, so the acceptance, the first round and the
    // reply must all be made up from what was stored.
    backend.Stop();
    backend.Advance(std::chrono::days(1));
    backend.Start();

    EXPECT_EQ(ann.Get("push/a").body, R"(["1","2"])");
    const Json later = Read(ann, game);
    EXPECT_EQ(later["rounds"][0]["player2Done"], true);
    EXPECT_EQ(later["rounds"][1]["player2Done"], false);
    EXPECT_EQ(later["chatConversation"]["messages"].size(), 2U);
}

TEST_F(SamplePlayers, TheyAnswerInTheLanguageOfTheGame)
{
    struct Case {
        int language;
        std::vector<std::string> someLetters;
    };
    // Greek and Cyrillic vowels. Some of the Cyrillic ones look like Latin letters but have other
    // bytes in UTF-8, so an English reply cannot match.
    const Case cases[] = {{12, {"α", "ε", "ο", "ι"}}, {10, {"а", "е", "о", "и"}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.language);
        const GameId game =
            ann.Call("game/tembit/createGame", NewGame(backend.IdOf("Ingrid (bot)"), test.language)).at("id");
        Say(ann, game, "Hello");
        backend.Advance(kReplyDelay + kAcceptDelay);
        const Json messages = Read(ann, game)["chatConversation"]["messages"];
        ASSERT_EQ(messages.size(), 2U);
        const std::string reply = messages[1]["message"];
        EXPECT_TRUE(std::ranges::any_of(test.someLetters, [&](const std::string& letter) {
            return reply.find(letter) != std::string::npos;
        })) << reply;
    }
}

TEST_F(SamplePlayers, TheyFillTheRankingsBestFirst)
{
    const Json answer = ann.Call("game/tembit/listRankings", {{"game", {{"language", 12}}}});
    std::vector<int> rankings;
    for (const Json& row : answer["rankingWrapper"])
        rankings.push_back(row["ranking"]["ranking"]);
    EXPECT_GE(rankings.size(), 5U);
    EXPECT_TRUE(std::ranges::is_sorted(rankings, std::greater()));
}

} // namespace
} // namespace Backend
