/*
 * Checks how the client keeps its lists of games in step with the server while it changes them at
 * once on its own. Serve scripts one refresh and waits until it is in the cache; a test then calls
 * GameMethods and reads the lists back as ids through Ids. Changes that must not wait for an
 * answer are checked before Settle, the outcome of the answers after it. The last test covers the
 * text form in which moves are stored.
 */
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/games/GameRequests.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "gameserver/model/games/GameHelper.h"
#include "tests/support/gameserver/GameServerTest.h"

namespace Vantorra {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using GameVector = std::vector<std::shared_ptr<Game>>;

constexpr auto kRefresh = "game/common/refreshCache";

// The tests start logged in as player 1 of the games that Running builds.
class Games : public LoggedInTest {
protected:
    /// A running game in which the opponent has played the current round.
    static std::shared_ptr<Game> Running(qint64 id, int round = 0)
    {
        auto game = std::make_shared<Game>();
        game->id = id;
        game->state = GameState::RUNNING;
        game->round = round;
        game->player1User = VorlexUser::WithId(kPlayerId);
        game->player2User = VorlexUser::WithId(5);
        for (int index = 0; index < Game::kRoundCount; ++index) {
            game->rounds.push_back(std::make_shared<GameRound>());
            // The opponent is ahead by the current round: with round 0 just the first is done,
            // with round 2 the first three are.
            game->rounds[index]->player2Done = index <= round;
        }
        return game;
    }

    // Fills the cache from one refresh. The answer is used up by it, so a test that refreshes
    // again has to script another one.
    void Serve(const GameVector& invites, const GameVector& running, const GameVector& finished = {})
    {
        CacheableGameLists answer;
        // The position in the answer decides the list: requests, which stay empty here, then
        // invites, running and finished games.
        for (const GameVector& games : {GameVector(), invites, running, finished}) {
            answer.cacheableGameList.push_back(std::make_shared<GameList>());
            answer.cacheableGameList.Edit().back()->games = games;
        }
        server.Once(kRefresh, Reply::Ok(answer));
        GameMethods::GetAllGameLists();
        Settle();
    }

    // Reads the cache anew at every call and keeps its order, so ElementsAre checks the order of
    // the games too. The argument picks the list by a pointer to the member.
    static std::vector<qint64> Ids(GameVector GameLists::*list)
    {
        std::vector<qint64> ids;
        const GameLists lists = GameMethods::GetAllGameListsFromCache();
        for (const auto& game : lists.*list)
            ids.push_back(game->id);
        return ids;
    }
};

TEST_F(Games, ListsShareOneObjectPerGameAndResolveUnchangedOnesAlsoAfterARestart)
{
    Serve({Running(1)}, {Running(2), Running(3)});
    Restart();
    LogIn();
    const auto held = GameMethods::GetGameFromCache(2);
    const auto unchanged = Running(2), neverSeen = Running(9);
    // CACHE_OK says that the client's own copy is still good. Game 2 has one to fall back on,
    // while game 9 was never received.
    unchanged->status = neverSeen->status = "CACHE_OK";

    Serve({}, {neverSeen, unchanged});

    EXPECT_EQ(server.SentTo(kRefresh).at(0).As<RequestRefreshCache>().requests[2].cacheEntries.size(), 2);
    // Compares pointers, so an equal copy of game 2 would not do. Game 9 is dropped, as there is
    // nothing to resolve it to, and game 3 is gone because the answer no longer lists it.
    EXPECT_THAT(GameMethods::GetAllGameListsFromCache().Games, ElementsAre(held));
    EXPECT_THAT(Ids(&GameLists::Invites), IsEmpty());
}

TEST_F(Games, LastRoundFinishesTheGameAtOnceAndAFailureUndoesNothing)
{
    Serve({}, {Running(2, 2)}, {Running(1)});
    const auto game = GameMethods::GetGameFromCache(2);
    Outcome<GameResponse> outcome;

    GameMethods::PlayRound(game,
                           {.Score = 70, .Experience = 30, .Moves = {{{0, 1, 5}, 1200}, {{10, 11, 15, 14}, 3400}}},
                           outcome.Receiver());
    // Looked at before Settle: the win by 70 to 0 is decided on the client, without waiting for
    // the server.
    EXPECT_TRUE(game->DidPlayerWin());
    EXPECT_EQ(game->round, 2);
    Settle();

    const auto sent = server.SentTo("game/vorlex/playRound").at(0).As<RequestPlayRound>();
    // A move is its number of tiles less one, then the tiles as hex digits: 0, 1, 5 becomes 2015,
    // and 10, 11, 15, 14 becomes 3ABFE.
    EXPECT_EQ(sent.round->player1Moves, "20153ABFE");
    EXPECT_EQ(sent.round->player1MoveTimes, "1200,3400");
    EXPECT_EQ(sent.xpGained, 30);
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_THAT(Ids(&GameLists::Games), IsEmpty());
    // The newly finished game stands before the older one.
    EXPECT_THAT(Ids(&GameLists::FinishedGames), ElementsAre(2, 1));
}

TEST_F(Games, AcceptDeclineAndResignMoveGamesBetweenTheLists)
{
    Serve({Running(1), Running(2), Running(3)}, {Running(4), Running(5)});
    // The two answers are used in the order in which they were set, so the invites below must be
    // accepted in that order.
    server.Once("game/common/acceptGame", Reply::Ok(*Running(1)));
    server.Once("game/common/acceptGame", Reply::Ok(*Running(2)));

    GameMethods::AcceptGameInvite(1, 0, Game::kOrdinaryType);
    GameMethods::AcceptGameInvite(2, 0, Game::kTeamInviteType);
    GameMethods::DeclineGameInvite(3, 0);
    GameMethods::ResignGame(4);
    Settle();

    EXPECT_THAT(Ids(&GameLists::Invites), IsEmpty());
    // The accepted game 1 goes before the running game 5. Game 2, accepted as a team invite, does
    // not join the ordinary games.
    EXPECT_THAT(Ids(&GameLists::Games), ElementsAre(1, 5));
    EXPECT_THAT(Ids(&GameLists::FinishedGames), ElementsAre(4));
    // Resigning ends the game on the client and gives the opponent 300 points.
    EXPECT_EQ(GameMethods::GetGameFromCache(4)->OpponentScore(), 300);
}

TEST_F(Games, ClearingHidesOnlyTheFinishedGamesFromBefore)
{
    const auto older = Running(1), newer = Running(2);
    older->lastUpdated = Engine::Clock::Now().toMSecsSinceEpoch() - 1000;
    // One game lies a second before now and the other 59 seconds after it, so the clearing date
    // falls between them.
    newer->lastUpdated = older->lastUpdated + 60'000;
    Serve({}, {}, {newer, older});

    // Stored in ticks, unlike the milliseconds of lastUpdated. It is set after the lists were
    // received, so the filter has to work when they are read.
    Desktop().preferences.SetLong(GameMethods::kClearDateKey, CommonHelper::ToTicks(Engine::Clock::Now()));

    EXPECT_THAT(Ids(&GameLists::FinishedGames), ElementsAre(2));
}

TEST_F(Games, AnswersThatLackTheirGameOrListsChangeNothing)
{
    Serve({}, {Running(1)});
    // Every request without an answer of its own now succeeds with an empty body, which is not the
    // same as a failure: the client has to notice that the game or the lists are missing.
    server.Otherwise(Reply::Ok());
    Outcome<Game> read;

    GameMethods::GetAllGameLists();
    GameMethods::SendGameInvite(5, 0);
    GameMethods::AcceptGameInvite(7, 0, 0);
    GameMethods::SendChatMessage(1, "hi");
    GameMethods::PlayRound(GameMethods::GetGameFromCache(1), {});
    GameMethods::GetGame(1, read.Receiver());
    Settle();

    // The one call here with a receiver must report the empty answer as an error, not hand over a
    // game that is not there.
    EXPECT_TRUE(read.error);
    EXPECT_THAT(Ids(&GameLists::Games), ElementsAre(1));
    EXPECT_THAT(Ids(&GameLists::Requests), IsEmpty());
}

TEST_F(Games, MalformedMovesAndEmptyChatsAreHarmless)
{
    // The first announces three tiles and has two, the second has a digit that is not hex, and the
    // third announces sixteen and has none.
    for (const char* moves : {"201", "2x15", "F"})
        EXPECT_THAT(GameHelper::DecodeMoves(moves, "1"), IsEmpty()) << moves;
    EXPECT_EQ(GameHelper::DecodeMoves("20153abfe", "1200").at(1).Sequence, std::vector({10, 11, 15, 14}));
    // Two moves but one time: since the counts differ, the time is not given to the first move,
    // which gets 0.
    EXPECT_EQ(GameHelper::DecodeMoves("20153abfe", "1200").at(0).TimeOffset, 0);
    EXPECT_EQ(GameHelper::GetNumberOfUnreadChatMessages(GameChatConversation()), 0);
}

} // namespace
} // namespace Vantorra
