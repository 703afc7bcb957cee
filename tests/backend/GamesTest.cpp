/*
 * Plays games between Ann and Bob over the wire and checks what they are told of lists, scores,
 * ratings, pushes and chat. Many tests begin with StartGame, send rounds with Play and look at the
 * outcome with Games, Read or a new login. StartGame lets Ann create the game, which makes her
 * player1 and Bob player2.
 */
#include "tests/backend/BackendTest.h"

namespace Backend {
namespace {

using namespace Requests;
using TwoPlayers = BackendTest;

TEST_F(TwoPlayers, AGameGoesFromInvitationToTheRecords)
{
    const GameId game = ann.Call("game/tembit/createGame", NewGame(bob.userId)).at("id");
    EXPECT_EQ(Games(ann, kRequests).at(0)["id"], game);
    EXPECT_EQ(Games(bob, kInvites).at(0)["id"], game);
    bob.Call("game/tembit/acceptGame", AboutGame(game));

    // Ann scores 100, 101 and 102, hence the total of 303 and the best round of 102 below; Bob's
    // three 50s make 150.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Games(ann, kRunning).at(0)["round"], round);
        const Json seenByBob = Play(ann, Round(game, round, 100 + round))["game"]["rounds"][round];
        EXPECT_EQ(seenByBob["player1Moves"], "20153ABFE");
        EXPECT_EQ(seenByBob["player2Done"], false) << "only the sender's side is taken";
        Play(bob, Round(game, round, 50));
    }

    const Json finished = Games(bob, kFinished).at(0);
    // Rounds count from 0, so a finished game stays at 2, its last round.
    EXPECT_EQ(finished["round"], 2);
    EXPECT_EQ(finished["player1Score"], 303);
    EXPECT_EQ(finished["player2Score"], 150);
    // A new player stands at 1500; this game moves 16 points from loser to winner, which gives
    // 1484 here and 1516 for Ann.
    EXPECT_EQ(finished["player2User"]["ranking"], 1484);
    // The search runs over the whole text, so a null at any depth fails the test.
    EXPECT_EQ(finished.dump().find("null"), std::string::npos);

    const Json statistic = bob.Call("game/tembit/readAllPlayerStats", AboutUser(ann.userId))["statistics"].at(0);
    const Json expected{{"ranking", 1516},
                        {"won", 1},
                        {"lost", 0},
                        {"bestScoreInMatch", 303},
                        {"mostWordsInRound", 2},
                        {"bestScoreInRound", 102},
                        {"longestWord", "WORD"},
                        {"swipeDistance", 120},
                        {"mostGamesWonAgainstOpponent", 1}};
    // The loop goes over the expected members, so the statistic may hold others, such as
    // rankingOverTime.
    for (const auto& [name, value] : expected.items())
        EXPECT_EQ(statistic[name], value) << name;
    EXPECT_EQ(statistic["rankingOverTime"].at(0)["ranking"], 1516);

    const Json rivalry = bob.Call("game/tembit/listOpponentStats")["opponentStatistics"].at(0);
    EXPECT_EQ(rivalry["opponent"]["userId"], ann.userId);
    EXPECT_EQ(rivalry["lost"], 1);
}

TEST_F(TwoPlayers, ARoundSentTwiceCountsOnce)
{
    const GameId game = StartGame();
    // With Bob's side already in, Ann's first sending completes round 0, and her repeat arrives
    // after that.
    Play(bob, Round(game, 0, 50));
    for (const GameId id : {game, GameId{0}}) {
        const Json first = Play(ann, Round(id, 0, 100, 30, 4));
        EXPECT_EQ(first["game"]["id"], id);
        EXPECT_EQ(Play(ann, Round(id, 0, 100, 30, 4)), first);
    }
    // Each of the two ids pays 30 experience and 4 ink once, which makes 60 and 8; paying for the
    // repeats too would give 120 and 16.
    EXPECT_EQ(ann.LogIn("Ann")["userProgress"]["userExperience"], 60) << "the game's round and the tutorial's";
    EXPECT_EQ(backend.Balance(ann.userId, Currency::Ink), 8);
}

TEST_F(TwoPlayers, AnotherResultForARoundAlreadyPlayedIsRefusedAndChangesNothing)
{
    const GameId game = StartGame();
    const Json played = Play(ann, Round(game, 0, 100, 30, 4));
    // The first variant below differs in its score alone, otherTimes in its times alone, and
    // otherWords in moves and times together.
    Json otherWords = Round(game, 0, 100, 30, 4);
    otherWords["round"]["player1Moves"] = "2015";
    otherWords["round"]["player1MoveTimes"] = "1200";
    Json otherTimes = Round(game, 0, 100, 30, 4);
    otherTimes["round"]["player1MoveTimes"] = "1200,3500";
    for (const Json& other : {Round(game, 0, 60, 30, 4), otherWords, otherTimes})
        EXPECT_EQ(Play(ann, other)["message"], "round already played") << other;

    // Only what the round itself is made of tells another result from a repeat.
    Json repeat = Round(game, 0, 100, 30, 4);
    // Neither change touches Ann's result: the moves differ only in letter case, and player2Score
    // is Bob's side. The first answer must therefore come back unaltered.
    repeat["round"]["player1Moves"] = "20153abfe";
    repeat["round"]["player2Score"] = 7;
    EXPECT_EQ(Play(ann, repeat), played);
    // One round's pay, 30 and 4: paying for a refused variant or for the repeat would raise these.
    EXPECT_EQ(ann.LogIn("Ann")["userProgress"]["userExperience"], 30);
    EXPECT_EQ(backend.Balance(ann.userId, Currency::Ink), 4);
    EXPECT_EQ(Read(bob, game)["player1Score"], 100);
}

TEST_F(TwoPlayers, APlayedRoundAndAResignationReachThePlayersOtherDevices)
{
    WireClient tablet{backend.Settings()};
    tablet.LogIn("Ann");
    tablet.Call("user/registerPushId", {{"user", {{"deviceToken", "tablet"}}}});
    const GameId game = StartGame();
    const auto pushed = [&] { return tablet.Get("push/tablet").body; };
    // Reading the pushes empties the queue, so this drops what the start of the game left there,
    // and the next read shows the round's push alone.
    pushed();

    Play(ann, Round(game, 0, 100, 30, 4));
    EXPECT_EQ(pushed(), R"(["2"])");
    Play(ann, Round(game, 0, 100, 30, 4));
    EXPECT_EQ(pushed(), "[]") << "a repeat changes nothing";
    ann.Call("game/tembit/resignGame", AboutGame(game));
    EXPECT_EQ(pushed(), R"(["2"])");
}

TEST_F(TwoPlayers, StepsAgainstTheRulesChangeNothing)
{
    // Here Bob invites and Ann has not answered, so it is not his to accept. The other game is
    // already running and can no longer be declined.
    const GameId invitation = bob.Call("game/tembit/createGame", NewGame(ann.userId)).at("id");
    const GameId game = StartGame();
    // Taken once both games exist, so that the comparison at the end covers only the refused
    // steps.
    const Json before = ann.Call("game/tembit/refreshCache");

    stranger.Register("Eve");
    for (const char* step : {"readGame", "acceptGame", "declineGame", "resignGame", "sendChatMessage", "markChatRead"})
        EXPECT_EQ(stranger.Call(std::string("game/tembit/") + step, AboutGame(game))["message"], "wrong user") << step;
    EXPECT_EQ(Play(stranger, Round(game, 0, 1))["message"], "wrong user");

    EXPECT_EQ(bob.Call("game/tembit/acceptGame", AboutGame(invitation))["message"], "bad request");
    EXPECT_EQ(bob.Call("game/tembit/declineGame", AboutGame(game))["message"], "bad request");
    EXPECT_EQ(ann.Call("game/tembit/createGame", NewGame(99'999))["message"], "user_not_found");
    Json truncated = Round(game, 0, 1);
    truncated["round"]["player1Moves"] = "20153AB";
    // In order: a game not yet accepted, round 1 before round 0, a round past the last one (2), a
    // negative score, and moves cut short by two characters.
    for (const Json& round :
         {Round(invitation, 0, 1), Round(game, 1, 1), Round(game, 3, 1), Round(game, 0, -1), truncated})
        EXPECT_EQ(Play(ann, round)["message"], "bad request") << round;

    EXPECT_EQ(ann.Call("game/tembit/refreshCache"), before);
}

TEST_F(TwoPlayers, ResigningIsNilToThreeHundredWhateverArrivesLater)
{
    const GameId game = StartGame();
    // Bob's 500 come before he resigns and Ann's 40 after; neither shows in the final 300 to 0.
    Play(bob, Round(game, 0, 500));
    bob.Call("game/tembit/resignGame", AboutGame(game));
    Play(ann, Round(game, 0, 40));

    const Json resigned = ann.Call("game/tembit/resignGame", AboutGame(game));
    EXPECT_EQ(resigned["state"], 2);
    EXPECT_EQ(resigned["player1Score"], 300);
    EXPECT_EQ(resigned["player2Score"], 0);
    // Ann's own resignation comes when the game is already over, so it must not count the match a
    // second time.
    EXPECT_EQ(ann.LogIn("Ann")["matchesPlayed"], 1);
}

TEST_F(TwoPlayers, ADeclinedInvitationIsGoneForBoth)
{
    const GameId game = ann.Call("game/tembit/createGame", NewGame(bob.userId)).at("id");
    // Inviting the same player again while the invitation is open gives back the same game, not a
    // second one.
    EXPECT_EQ(ann.Call("game/tembit/createGame", NewGame(bob.userId))["id"], game);
    EXPECT_EQ(bob.Call("game/tembit/declineGame", AboutGame(game))["id"], game);
    EXPECT_EQ(Games(ann, kRequests).size() + Games(bob, kInvites).size(), 0U);
}

TEST_F(TwoPlayers, ThoseWhoWaitInOneLanguageArePaired)
{
    stranger.Register("Eve");
    // An opponent id of -1 asks for whoever comes. Eve waits in another language, so neither Ann
    // nor Bob may be paired with her.
    stranger.Call("game/tembit/createGame", NewGame(-1, 4));
    const Json waiting = ann.Call("game/tembit/createGame", NewGame(-1));
    EXPECT_EQ(waiting["player2User"]["userId"], -1);
    EXPECT_EQ(bob.Call("game/tembit/createGame", NewGame(-1))["id"], waiting["id"]);

    backend.Advance(std::chrono::hours(1));
    EXPECT_EQ(Games(ann, kRunning).at(0)["player2User"]["userId"], bob.userId);
}

TEST_F(TwoPlayers, ARefreshRepeatsOnlyWhatHasChanged)
{
    const GameId game = StartGame();
    const Json first = ann.Call("game/tembit/refreshCache");
    // Each call compares with the first answer, not with the latest one, so changes since then add
    // up.
    const auto running = [&] {
        return ann.Call("game/tembit/refreshCache", RefreshAfter(first))["cacheableGameList"][kRunning]["games"].at(0);
    };
    EXPECT_EQ(running(), (Json{{"status", "CACHE_OK"}, {"id", game}}));

    // A new name of the opponent is enough to make the game count as changed, though no move was
    // made.
    bob.Call("user/updateUsername", {{"user", {{"username", "Robert"}}}});
    EXPECT_EQ(running()["player2User"]["username"], "Robert");
    Play(bob, Round(game, 0, 50));
    const Json changed = running();
    EXPECT_GT(changed["lastUpdated"], first["cacheableGameList"][kRunning]["games"][0]["lastUpdated"]);
    EXPECT_EQ(changed, Read(ann, game)) << "a list holds the whole game, each board in its round";
}

TEST_F(TwoPlayers, MovesAndChatReachTheOtherAsPushes)
{
    ann.Call("user/registerPushId", {{"user", {{"deviceToken", "a"}}}});
    bob.Call("user/registerPushId", {{"user", {{"deviceToken", "b"}}}});
    const GameId game = StartGame();
    Say(ann, game, "Good luck");
    // The tokens are registered before the game starts, so Bob's queue holds the invitation's push
    // first and then the chat's. Ann's holds only the one for his acceptance, as her own message
    // sends her nothing.
    EXPECT_EQ(bob.Get("push/b").body, R"(["2","1"])");
    EXPECT_EQ(bob.Get("push/b").body, "[]");
    EXPECT_EQ(ann.Get("push/a").body, R"(["2"])");

    const auto readBy = [&](WireClient& reader) {
        return reader.Call("game/tembit/markChatRead", AboutGame(game))["chatConversation"]["messages"].at(0)["read"];
    };
    // The order matters: the message is Ann's, so her reading must leave it unread, while Bob's
    // then marks it.
    EXPECT_EQ(readBy(ann), false);
    EXPECT_EQ(readBy(bob), true);
}

} // namespace
} // namespace Backend
