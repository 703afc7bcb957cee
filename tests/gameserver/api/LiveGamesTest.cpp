/*
 * Plays ordinary games from end to end through GameMethods against a running backend: with a
 * sample opponent, between two players, and with one player on two devices. Requests are answered
 * later, so the tests settle before they read results, and the game lists are then taken from the
 * cache. SwitchToDevice lets one test act as several devices in turn, and the calls after it speak
 * for the device chosen last.
 */
#include "connector/messages/Utils.h"
#include "connector/queue/PersistedRequests.h"
#include "game/rules/Board.h"
#include "game/rules/RulesScope.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/model/games/GameHelper.h"
#include "tests/support/gameserver/LiveBackendTest.h"

namespace Vantorra {
namespace {

using namespace Testing;
using testing::SizeIs;

constexpr int kEnglish = 0;

class LiveGames : public LiveBackendTest {
protected:
    // The answer is not used directly: once it has settled, the lists are read from the cache, so
    // a test sees what a screen would see.
    GameLists Refresh()
    {
        GameMethods::GetAllGameLists();
        Settle();
        return GameMethods::GetAllGameListsFromCache();
    }

    // The whole score rests on a single move at offset 1500. The fixed 20 experience adds up to
    // the 60 expected after three rounds.
    void Play(const std::shared_ptr<Game>& game, int score, std::vector<int> path)
    {
        GameMethods::PlayRound(game, {.Score = score, .Experience = 20, .Moves = {{std::move(path), 1500}}});
        Settle();
    }

    static std::vector<std::string> Plain(const List<QString>& texts)
    {
        std::vector<std::string> plain;
        for (const QString& text : texts)
            plain.push_back(text.toStdString());
        return plain;
    }

    /// The opponent's moves are words of the board, at rising times, and add up to their score.
    static void ExpectRealPlay(const GameRound& round)
    {
        // Named so that it lives until the end of the function, past the last scoring call on the
        // board.
        const Vorlex::RulesScope rules({});
        Vorlex::Board board;
        // Rebuilds the board from the round's own data, so the moves are judged by what the
        // players were given. A failed ASSERT leaves only this helper; the calling test goes on
        // with its next round.
        ASSERT_FALSE(board.GenerateBoard(kEnglish, Plain(round.board->bonus), Plain(round.board->board),
                                         Plain(round.board->words)));
        const auto moves = round.OpponentMoves();
        int score = 0;
        for (const GameRoundMove& move : moves) {
            EXPECT_TRUE(board.words.contains(board.WordForSequence(move.Sequence)));
            score += board.TotalScoreForSequence(move.Sequence);
        }
        // Without this check, an opponent with no moves and a score of 0 would pass the others.
        EXPECT_FALSE(moves.empty());
        EXPECT_TRUE(std::ranges::is_sorted(moves, {}, &GameRoundMove::TimeOffset));
        EXPECT_EQ(score, round.OpponentScore());
    }
};

TEST_F(LiveGames, PlayerAloneGetsASampleOpponentForAWholeGame)
{
    Register("anna");
    GameMethods::RequestRandomOpponent(kEnglish);
    Settle();
    // The request alone makes no game yet; after these five seconds the first Refresh must list
    // exactly one.
    SkipTime(5s);

    for (int round = 0; round < Game::kRoundCount; ++round) {
        const GameLists lists = Refresh();
        ASSERT_THAT(lists.Games, SizeIs(1));
        // The game has to reach the next round by itself, so the opponent's part must be over
        // within the 30 seconds skipped after each round.
        ASSERT_EQ(lists.Games[0]->round, round);
        Play(lists.Games[0], 100, {0, 1, 2});
        SkipTime(30s);
    }

    // After the last round the game has moved from Games to FinishedGames, with 3 x 100 points and
    // 3 x 20 experience.
    const GameLists lists = Refresh();
    EXPECT_TRUE(lists.Requests.empty() && lists.Games.empty());
    ASSERT_THAT(lists.FinishedGames, SizeIs(1));
    EXPECT_EQ(lists.FinishedGames[0]->MyScore(), 300);
    EXPECT_EQ(UserMethods::GetCurrentExperience(), 60);
    for (const auto& round : lists.FinishedGames[0]->rounds)
        ExpectRealPlay(*round);
}

TEST_F(LiveGames, TwoPlayersInvitePlayChatAndSeeEachOthersMoves)
{
    // Each device keeps its own login, so from here on switching the device also switches the
    // player.
    SwitchToDevice("anna");
    Register("anna");
    SwitchToDevice("maya");
    Register("maya");
    Outcome<VorlexUser> found;
    UserMethods::FindFriend("anna", found.Receiver());
    Settle();
    ASSERT_TRUE(found.answer);
    GameMethods::SendGameInvite(found.answer->userId, kEnglish);
    Settle();

    SwitchToDevice("anna");
    const auto invites = Refresh().Invites;
    ASSERT_THAT(invites, SizeIs(1));
    GameMethods::AcceptGameInvite(invites[0]->id, kEnglish, Game::kOrdinaryType);
    GameMethods::SendChatMessage(invites[0]->id, "Good luck 🍀");
    Settle();
    for (int round = 0; round < Game::kRoundCount; ++round) {
        SwitchToDevice("anna");
        // The path starts with the round's number, so Maya can later tell the rounds apart: round
        // 2 must show her {2, 5}.
        Play(Refresh().Games.at(0), 50, {round, 5});
        SwitchToDevice("maya");
        Play(Refresh().Games.at(0), 40, {15, 14});
    }

    // Still on Maya's device: her 3 x 40 = 120 points lose against Anna's 3 x 50 = 150.
    const auto game = Refresh().FinishedGames.at(0);
    EXPECT_TRUE(game->DidPlayerLose());
    EXPECT_EQ(game->OpponentScore(), 150);
    EXPECT_EQ(game->rounds[2]->OpponentMoves().at(0).Sequence, std::vector({2, 5}));
    EXPECT_EQ(game->chatConversation->messages[0].message, "Good luck 🍀");
    EXPECT_EQ(GameHelper::GetNumberOfUnreadChatMessages(game->chatConversation), 1);

    SwitchToDevice("anna");
    EXPECT_EQ(Refresh().FinishedGames.at(0)->rounds[0]->OpponentMoves().at(0).Sequence, std::vector({15, 14}));
}

TEST_F(LiveGames, ARoundThatAnotherDeviceSentFirstIsRefusedAndTheServersIsTakenInstead)
{
    SwitchToDevice("phone");
    Register("anna");
    GameMethods::RequestRandomOpponent(kEnglish);
    Settle();
    SkipTime(5s);
    const qint64 gameId = Refresh().Games.at(0)->id;
    SwitchToDevice("tablet");
    UserMethods::LoginWithUsername("anna", "password", {});
    Settle();
    // Leaves a copy of the game with an open first round in the tablet's cache. The tablet must
    // not refresh again before it plays, or it would learn of the phone's round.
    ASSERT_FALSE(Refresh().Games.at(0)->rounds[0]->MeDone());

    SwitchToDevice("phone");
    Play(Refresh().Games.at(0), 100, {0, 1, 2});

    // The tablet has not heard of it, and plays the round too.
    SwitchToDevice("tablet");
    const int experience = UserMethods::GetCurrentExperience();
    Outcome<GameResponse> outcome;
    GameMethods::PlayRound(GameMethods::GetGameFromCache(gameId),
                           {.Score = 40, .Experience = 30, .Moves = {{{4, 5}, 900}}}, outcome.Receiver());
    // Read before Settle: the experience is added at once, without waiting for the answer. The
    // refusal has to take the same 30 away again.
    EXPECT_EQ(UserMethods::GetCurrentExperience(), experience + 30);
    Settle();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(
        TessaroConnector::Utils::IsServerError(outcome.error, TessaroConnector::ServerError::ROUND_ALREADY_PLAYED));
    EXPECT_EQ(UserMethods::GetCurrentExperience(), experience);
    const auto game = GameMethods::GetGameFromCache(gameId);
    // The refused 40 points are replaced by the phone's 100, moves included, without a Refresh on
    // the tablet.
    EXPECT_EQ(game->MyScore(), 100);
    EXPECT_EQ(game->rounds[0]->MyMoves().at(0).Sequence, std::vector({0, 1, 2}));

    // Refused, the result is not kept to be sent again.
    const auto stored = VantorraHost::Persistence().Get(TessaroConnector::QueueExecutor::PersistedRequestKey,
                                                        std::make_shared<TessaroConnector::PersistedRequests>());
    EXPECT_TRUE(stored->Requests.empty());
}

TEST_F(LiveGames, RoundPlayedWhileTheBackendIsDownArrivesAfterARestart)
{
    Register("anna");
    GameMethods::RequestRandomOpponent(kEnglish);
    Settle();
    SkipTime(5s);
    const auto game = Refresh().Games.at(0);

    backend.Stop();
    // The round is played only once, while nothing can answer. The 321 points found at the end
    // must therefore come from this call, sent again after the backend is back.
    GameMethods::PlayRound(game, {.Score = 321, .Moves = {{{0, 1}, 900}}});
    Wait(1s);
    backend.Start();
    SwitchToDevice("device");

    // Another device knows only what the backend has.
    SwitchToDevice("tablet");
    UserMethods::LoginWithUsername("anna", "password", {});
    Settle();
    EXPECT_EQ(Refresh().Games.at(0)->MyScore(), 321);
}

} // namespace
} // namespace Vantorra
