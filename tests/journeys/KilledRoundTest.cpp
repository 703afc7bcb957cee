/*
 * Kills the app in the middle of a first round and checks what the next start makes of it: the
 * round goes on, ends at once, or is dropped. StartTheFirstRound brings a test to the running
 * clock and leaves the game's id in m_gameId, with which AnnasTurn reads the turn from the
 * backend. Record and TimeController give the app's own side, so a test notes score, words or time
 * before RestartApp and compares them afterwards. Stopping, slowing or failing the backend decides
 * whether the app meets the server's view of the game at that start.
 */
#include "backend/core/World.h"
#include "backend/games/Games.h"
#include "connector/environment/FilePersistantManager.h"
#include "connector/store/FilePersistence.h"
#include "framework/localization/LocalizationManager.h"
#include "game/clock/TimeController.h"
#include "game/record/GameResultData.h"
#include "game/round/KeptRound.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/host/VantorraHost.h"
#include "tests/journeys/Journey.h"
#include "tests/support/Damage.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::GameMethods;

/// A round of a game whose app is killed while it runs, as `RestartApp` kills it.
class KilledRound : public Journey {
protected:
    /// Up to the running clock of the first round of a game against a sample player.
    void StartTheFirstRound()
    {
        LaunchAsNewPlayer("anna");
        Tap("New game");
        Tap("Find a random opponent online");
        ASSERT_TRUE(Reaches("MainView"));
        // The cached lists fill some time after the screen shows, and front() below needs at least
        // one game.
        ASSERT_TRUE(Eventually([] { return !GameMethods::GetAllGameListsFromCache().Games.empty(); }));
        m_gameId = GameMethods::GetAllGameListsFromCache().Games.front()->id;
        CloseAchievements();
        Tap("GameCard");
        ASSERT_TRUE(Reaches("GameSummaryView"));
        Tap("PlayRound");
        ASSERT_TRUE(Reaches("GameView"));
        // Waits until the clock has fallen below 119.5 s, so a test begins with time that is
        // really running.
        ASSERT_TRUE(Eventually([] { return TimeController::GetTime() < 119.5s; }));
    }

    /// Anna's turn of the first round, as the backend has it.
    Backend::Turn AnnasTurn()
    {
        Backend::Turn turn;
        const Backend::UserId anna = backend.IdOf("anna");
        backend.Transact([&](Backend::World& world) {
            const auto game = Backend::Games::Find(world, m_gameId);
            // Index 0 is the first round. The turn is copied out, for the world is only at hand
            // inside the transaction.
            turn = game->turns[0][game->SeatOf(anna)];
        });
        return turn;
    }

    // Asked for anew at each call, so no test holds a reference to the record across a restart.
    static GameResultData& Record() { return *GameResultData::Instance(); }

    qint64 m_gameId = 0;
};

TEST_F(KilledRound, GoesOnAtTheNextStartWithItsWordsAndItsTime)
{
    StartTheFirstRound();
    TraceWords(3);
    Wait(20s);
    // A copy, since auto drops the reference; it must keep the state from before the restart.
    const auto words = Record().allCollectedWords;
    const int score = Record().totalScore;
    const Engine::Seconds left = TimeController::GetTime();

    RestartApp();
    ASSERT_TRUE(Reaches("GameView"));
    EXPECT_EQ(Record().allCollectedWords, words);
    EXPECT_EQ(Record().numberOfRightWords, 3);
    EXPECT_EQ(Record().totalScore, score);
    EXPECT_EQ(Find<Engine::Label>("HeaderTitle")->Text(), Framewell::LocalizationManager::Integer(score));
    // The round is kept every second, and counts on from the moment it shows again.
    const Engine::Seconds resumed = TimeController::GetTime();
    EXPECT_GT(resumed, left - 1s);
    // The kept time can be up to a second old and therefore higher: killed at 98 s, the round may
    // resume at up to 99 s, but must be above 97 s.
    EXPECT_LE(resumed, left + 1s);
    Wait(2s);
    // Two seconds of waiting must take more than 1.5 s off the clock, which shows that it runs
    // again and does not just display the kept time.
    EXPECT_LT(TimeController::GetTime(), resumed - 1.5s);

    // A word found after the restart counts with the others, and the round ends and is sent as any other.
    TraceWords(1);
    const int total = Record().totalScore;
    EXPECT_GT(total, score);
    WaitForTimeOut();
    ASSERT_TRUE(Reaches("GameOverView"));
    EXPECT_TRUE(Eventually([&] { return AnnasTurn().done; }));
    EXPECT_EQ(AnnasTurn().score, total);

    // The round is over and sent, so this start must stay on the main screen. The wait gives a
    // round wrongly taken up the time to appear.
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    Wait(5s);
    EXPECT_EQ(TopScreen(), "MainView");
}

TEST_F(KilledRound, WithASecondLeftEndsAtTheNextStartAndIsSentOnce)
{
    StartTheFirstRound();
    TraceWords(3);
    // Quarter-second steps stop the clock just under 1.6 s, where the header reads 0:01 and the
    // round is still running.
    while (TimeController::GetTime() >= 1.6s)
        Step(0.25s);
    ASSERT_EQ(Engine::GetComponentInChildren<Engine::Label>(Find("HeaderTime"))->Text(), "0:01");
    const int score = Record().totalScore;

    // Offline, what the device sends stays in its store, where it can be counted.
    backend.Stop();
    RestartApp();
    // With so little time left the start leads to the result, not back into the round.
    ASSERT_TRUE(Reaches("GameOverView"));
    EXPECT_EQ(Record().totalScore, score);
    EXPECT_EQ(Record().numberOfRightWords, 3);
    EXPECT_EQ(RoundsWaitingToBeSent(), 1);

    // Still offline, a second start must neither end the round again nor queue its result twice;
    // the count stays 1.
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    Wait(5s);
    EXPECT_EQ(TopScreen(), "MainView");
    EXPECT_EQ(RoundsWaitingToBeSent(), 1);

    backend.Start();
    // Nothing is tapped here: the device has to send the waiting result by itself, and gets up to
    // 90 s for it.
    EXPECT_TRUE(Eventually([&] { return AnnasTurn().done; }, 90s));
    EXPECT_EQ(AnnasTurn().score, score);
    // The backend can have the turn before the device has cleared its queue, hence a wait of its
    // own.
    EXPECT_TRUE(Eventually([] { return RoundsWaitingToBeSent() == 0; }));
}

TEST_F(KilledRound, TakenUpInItsLastSecondsShowsWhatItKept)
{
    StartTheFirstRound();
    // Gives the resumed round a word count widget, whose text is checked next to the score.
    TessaroConnector::FilePersistantManager::SetWidgetSlot1(Vantorra::ToString(Vantorra::GameFeature::WidgetWordCount));
    TraceWords(3);
    // Stops just under 3 s, which leaves enough time for the round to be shown again, unlike the
    // 1.6 s of the test above.
    while (TimeController::GetTime() >= 3s)
        Step(0.25s);
    const int score = Record().totalScore;

    RestartApp();
    ASSERT_TRUE(Reaches("GameView"));
    EXPECT_EQ(Find<Engine::Label>("HeaderTitle")->Text(), Framewell::LocalizationManager::Integer(score));
    EXPECT_EQ(Find<Engine::Label>("WordCountWidgetText")->Text(), "3");
    // Looks again after a second of play, since updates of the running view could replace the
    // restored numbers.
    Wait(1s);
    EXPECT_EQ(Find<Engine::Label>("HeaderTitle")->Text(), Framewell::LocalizationManager::Integer(score));
    EXPECT_EQ(Find<Engine::Label>("WordCountWidgetText")->Text(), "3");
    WaitForTimeOut();
    ASSERT_TRUE(Reaches("GameOverView"));
    EXPECT_TRUE(Eventually([&] { return AnnasTurn().done; }));
    EXPECT_EQ(AnnasTurn().score, score);
}

TEST_F(KilledRound, WhoseResultWasLostWithADamagedQueueIsSaidToBeLostOnce)
{
    AllowWarning("Could not read");
    StartTheFirstRound();
    TraceWords(3);
    while (TimeController::GetTime() >= 1.6s)
        Step(0.25s);
    // Without a backend the result exists only in the device's queue, which is damaged below.
    backend.Stop();
    RestartApp();
    ASSERT_TRUE(Reaches("GameOverView"));
    ASSERT_EQ(RoundsWaitingToBeSent(), 1);

    // The path is only offered by the file persistence; the cast to a reference throws
    // std::bad_cast if the host uses another kind.
    const QString queue = dynamic_cast<TessaroConnector::FilePersistence&>(Vantorra::VantorraHost::Persistence())
                              .GetPath(TessaroConnector::QueueExecutor::PersistedRequestKey);
    backend.Start();
    RestartAppAfter([&] { Inflict(Damage::RandomBytes, queue); });
    ASSERT_TRUE(Reaches("MainView"));
    EXPECT_TRUE(EventuallySees("Result not kept"));
    Wait(1s);
    Screenshot("result-not-kept");
    Tap("OK");
    // The result is gone for good: the backend is running, yet the turn stays open.
    EXPECT_FALSE(AnnasTurn().done);

    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    Wait(5s);
    EXPECT_FALSE(Sees("Result not kept"));
}

TEST_F(KilledRound, WhoseTurnTheServerHasHadMeanwhileIsNotTakenUpAgain)
{
    StartTheFirstRound();
    TraceWords(3);
    // As if anna had played the round on another device while this one was off.
    const Backend::UserId anna = backend.IdOf("anna");
    backend.Transact([&](Backend::World& world) {
        auto game = Backend::Games::Find(world, m_gameId);
        // The score of 5 marks the turn as the other device's, so the last check shows that the
        // killed round did not replace it.
        game->turns[0][game->SeatOf(anna)] = {.done = true, .score = 5, .moves = "10", .moveTimes = "1000"};
        Backend::Games::Save(world, *game);
    });

    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    Wait(5s);
    EXPECT_EQ(TopScreen(), "MainView");
    // The kept round is discarded, not merely left unopened, and nothing of it is queued.
    EXPECT_FALSE(KeptRounds::Of(anna));
    EXPECT_EQ(RoundsWaitingToBeSent(), 0);
    EXPECT_EQ(AnnasTurn().score, 5);
}

TEST_F(KilledRound, OpenedFromItsGameWhileTheListsAreOnTheirWayGoesOnAndIsSentOnce)
{
    StartTheFirstRound();
    TraceWords(3);
    Wait(20s);
    const auto words = Record().allCollectedWords;
    const int score = Record().totalScore;
    const Engine::Seconds left = TimeController::GetTime();

    // Home waits for the lists, and shows the game's card from the cache meanwhile.
    backend.SetSlowness(30min);
    backend.InjectFault(Backend::TestBackend::Fault::Slow, 1, "refreshCache");
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    // Only once the answer is being held is it certain that the round is opened before the lists
    // arrive.
    ASSERT_TRUE(Eventually([&] { return backend.IsHoldingAnswer(); }));
    Tap("GameCard");
    ASSERT_TRUE(Reaches("GameSummaryView"));
    Tap("PlayRound");
    ASSERT_TRUE(Reaches("GameView"));
    EXPECT_EQ(Record().allCollectedWords, words);
    EXPECT_EQ(Record().numberOfRightWords, 3);
    EXPECT_EQ(Record().totalScore, score);
    EXPECT_GT(TimeController::GetTime(), left - 1s);
    EXPECT_LE(TimeController::GetTime(), left + 1s);
    const Engine::Seconds resumed = TimeController::GetTime();
    Wait(2s);
    EXPECT_LT(TimeController::GetTime(), resumed - 1.5s);

    // The lists that come now push no second copy of the round over it.
    backend.ClearFaults();
    ASSERT_TRUE(Eventually([&] { return !backend.IsHoldingAnswer(); }));
    // Time for the late lists to be handled, after which the same round must still be on top.
    Wait(3s);
    EXPECT_EQ(TopScreen(), "GameView");
    WaitForTimeOut();
    ASSERT_TRUE(Reaches("GameOverView"));
    EXPECT_TRUE(Eventually([&] { return AnnasTurn().done; }));
    EXPECT_EQ(AnnasTurn().score, score);
    EXPECT_TRUE(Eventually([] { return RoundsWaitingToBeSent() == 0; }));

    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    Wait(5s);
    EXPECT_EQ(TopScreen(), "MainView");
    EXPECT_EQ(RoundsWaitingToBeSent(), 0);
    EXPECT_EQ(AnnasTurn().score, score);
}

TEST_F(KilledRound, WhoseListsFailAtTheNextStartGoesOnFromTheCachedGame)
{
    StartTheFirstRound();
    TraceWords(3);
    const int score = Record().totalScore;

    // Enough failures for every attempt of this start, so the round can only come from the cached
    // game.
    backend.InjectFault(Backend::TestBackend::Fault::Fail, 1000, "refreshCache");
    RestartApp();
    // Reached without a tap, unlike in the test above, where the lists were still awaited.
    ASSERT_TRUE(Reaches("GameView"));
    EXPECT_EQ(Record().numberOfRightWords, 3);
    EXPECT_EQ(Record().totalScore, score);

    backend.ClearFaults();
    WaitForTimeOut();
    ASSERT_TRUE(Reaches("GameOverView"));
    EXPECT_TRUE(Eventually([&] { return AnnasTurn().done; }));
    EXPECT_EQ(AnnasTurn().score, score);
}

} // namespace
} // namespace Vorlex
