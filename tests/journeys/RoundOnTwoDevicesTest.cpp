#include "backend/accounts/Users.h"
#include "backend/core/World.h"
#include "backend/games/Games.h"
#include "backend/games/Referee.h"
#include "backend/samples/SampleRoster.h"
#include "connector/environment/FilePersistantManager.h"
#include "framework/core/Numbers.h"
#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "tests/journeys/Journey.h"

#include <iostream>

namespace Vorlex {
namespace {

using namespace Testing;
using Framewell::LocalizationManager;
using Framewell::Localize;
using TessaroConnector::FilePersistantManager;
using Vantorra::GameMethods;
using Vantorra::UserMethods;

/// Anna's game against a sample player, on boards that the test has dealt.
class OneGame : public Journey {
protected:
    /// On the phone's summary of the game, at its first round.
    void OpenTheGameOnThePhone()
    {
        LaunchAsNewPlayer("anna");
        InviteTheSamplePlayer();
        // The sample player's acceptance is pushed to each of anna's devices.
        ASSERT_TRUE(Eventually([this] { return IsRunningInCache(); }, 60s));
        CloseAchievements();
        ASSERT_TRUE(EventuallySees(Card()));
        Tap(Card());
        ASSERT_TRUE(Reaches("GameSummaryView"));
        ASSERT_TRUE(EventuallySees("YOUR TURN"));
    }

    /// Invites the first of the sample players into a game whose boards come from a fixed seed, as a device that had
    /// asked for that opponent by name would.
    void InviteTheSamplePlayer()
    {
        const Backend::UserId anna = backend.IdOf("anna");
        backend.Transact([&](Backend::World& world) {
            const Backend::SamplePlayer& opponent = world.samples.All().front();
            m_opponent = QString::fromStdString(opponent.name);
            world.random.seed(kBoardSeed);
            m_gameId =
                Backend::Referee::Invite(world, anna, opponent.id, FilePersistantManager::GetCurrentLanguage()).id;
        });
    }

    [[nodiscard]] bool IsRunningInCache() const
    {
        const auto game = GameMethods::GetGameFromCache(m_gameId);
        return game && game->state == Vantorra::GameState::RUNNING;
    }

    /// From the phone's summary through the round, its results and its statistics, and back. Gives the score.
    int PlayFromSummary(int words)
    {
        Tap("PlayRound");
        const int score = PlayRound(words);
        EXPECT_TRUE(EventuallySees("Tap to continue"));
        Tap("Tap to continue");
        if (Eventually([] { return TopScreen() != "GameOverView"; }) && TopScreen() == "LevelUpView")
            Tap("Continue");
        EXPECT_TRUE(Reaches("StatsView"));
        CloseAchievements();
        Tap("HeaderBack");
        EXPECT_TRUE(Reaches("GameSummaryView"));
        return score;
    }

    /// Anna's turn of that round, as the backend has it.
    Backend::Turn AnnasTurn(int round)
    {
        Backend::Turn turn;
        const Backend::UserId anna = backend.IdOf("anna");
        backend.Transact([&](Backend::World& world) {
            const auto game = Backend::Games::Find(world, m_gameId);
            turn = game->turns[round][game->SeatOf(anna)];
        });
        return turn;
    }

    int ExperienceOnTheServer()
    {
        int experience = 0;
        const Backend::UserId anna = backend.IdOf("anna");
        backend.Transact([&](Backend::World& world) { experience = Backend::Users::Get(world, anna).experience; });
        return experience;
    }

    /// The game's card at home.
    [[nodiscard]] QString Card() const { return Localize("Playing with X", m_opponent); }
    [[nodiscard]] static QString Refusal() { return Localize("ROUND_PLAYED_ON_ANOTHER_DEVICE"); }

    static constexpr std::uint32_t kBoardSeed = 2026;
    qint64 m_gameId = 0;
    QString m_opponent;
};

/// The same game on anna's tablet as well, another process on the same server.
class OneGameOnTwoDevices : public OneGame {
protected:
    /// Both devices on the game's summary at its first round.
    void OpenTheGameOnBoth()
    {
        OpenTheGameOnThePhone();
        tablet.LaunchAsPlayer("anna");
        tablet.TimeUntilSeen(Card());
        tablet.Tap(Card());
        ASSERT_TRUE(tablet.Reaches("GameSummaryView"));
        tablet.TimeUntilSeen("YOUR TURN");
    }

    OtherDevice tablet{OtherDeviceSettings(OtherDevice::Kind::Tablet, "tablet")};
};

TEST_F(OneGameOnTwoDevices, ARoundPlayedOnOneDeviceIsPlayedOnTheOtherNeverAgain)
{
    OpenTheGameOnBoth();

    // The phone plays the first round while the tablet shows the game at it.
    const int first = PlayFromSummary(4);
    ASSERT_TRUE(Eventually([&] { return AnnasTurn(0).done; }));
    const QString firstTotal = LocalizationManager::Integer(first);
    tablet.Tap("PlayRound");
    const Engine::Seconds toldThere = tablet.TimeUntilSeen(Refusal());
    std::cout << "[ FIGURE   ] the played round on the tablet after PLAY: " << toldThere.count() << " s" << std::endl;
    RecordProperty("the played round on the tablet after PLAY", std::to_string(toldThere.count()));
    EXPECT_LT(toldThere, 10s);
    EXPECT_EQ(tablet.TopScreen(), "GameSummaryView");
    tablet.Screenshot("round-played-on-another-device");
    tablet.Tap("OK");
    tablet.TimeUntilGone(Refusal());
    // The summary has taken the server's game before it says why.
    EXPECT_TRUE(tablet.Sees(firstTotal)) << tablet.TextsInView().join(" | ").toStdString();
    EXPECT_EQ(tablet.TopScreen(), "GameSummaryView");

    // The next round, once the sample player has had the first, begins on the tablet and is played on the phone
    // first: the tablet's result comes second and is refused, and its statistics are those of the phone's round.
    ASSERT_TRUE(Eventually(
        [this] {
            const auto game = GameMethods::GetGameFromCache(m_gameId);
            return game && game->CurrentRound() && game->CurrentRound()->round == 1;
        },
        60s));
    tablet.TimeUntilSeen("YOUR TURN", 70s);
    ASSERT_TRUE(tablet.Reaches("GameSummaryView"));
    tablet.Tap("PlayRound");
    ASSERT_TRUE(tablet.Reaches("GameView"));
    const int second = PlayFromSummary(3);
    ASSERT_TRUE(Eventually([&] { return AnnasTurn(1).done; }));
    const int experience = ExperienceOnTheServer();
    const Backend::Turn phones = AnnasTurn(1);
    EXPECT_EQ(phones.score, second);

    tablet.TimeUntilSeen(Refusal(), 200s);
    tablet.TimeUntilSeen("Tap to continue");
    tablet.Screenshot("round-refused");
    tablet.Tap("OK");
    ASSERT_TRUE(tablet.Reaches("StatsView"));
    tablet.TimeUntilSeen(Framewell::LocalizeCount("X WORDS", 3));
    EXPECT_EQ(AnnasTurn(1), phones);
    EXPECT_EQ(ExperienceOnTheServer(), experience);
}

TEST_F(OneGameOnTwoDevices, ADeviceLeftOnTheGameShowsTheRoundPlayedOnTheOtherWithinSeconds)
{
    OpenTheGameOnBoth();
    // Long enough on the summary that its first read of the game is behind it.
    Wait(5s);

    tablet.Tap("PlayRound");
    ASSERT_TRUE(tablet.Reaches("GameView"));
    const int score = tablet.PlayRound(3);
    tablet.TimeUntilSeen("Tap to continue");
    ASSERT_TRUE(AnnasTurn(0).done);

    // The phone's clock stood still while the tablet played: from here on only the push can tell it before the
    // summary's next read, a minute on.
    const Engine::Seconds start = Engine::Clock::Time();
    ASSERT_TRUE(Eventually([this] { return !Sees("YOUR TURN"); }, 30s));
    const Engine::Seconds shown = Engine::Clock::Time() - start;
    std::cout << "[ FIGURE   ] the round played on the tablet on the phone's summary: " << shown.count() << " s"
              << std::endl;
    RecordProperty("the round played on the tablet on the phone's summary", std::to_string(shown.count()));
    EXPECT_LT(shown, 10s);
    EXPECT_TRUE(EventuallySees(LocalizationManager::Integer(score)));
    EXPECT_EQ(TopScreen(), "GameSummaryView");
}

TEST_F(OneGame, ARoundWhoseAnswerWasLostIsSentAgainAndCountsOnce)
{
    OpenTheGameOnThePhone();
    const int experience = UserMethods::GetCurrentExperience();
    backend.InjectFault(Backend::TestBackend::Fault::Drop, 1, "playRound");
    Tap("PlayRound");
    const int score = PlayRound(4);
    const int gained = Framewell::Numbers::TruncatedTo<int>(GameResultData::Instance()->GetXPGained());
    ASSERT_TRUE(Eventually([] { return RoundsWaitingToBeSent() == 0; }, 60s));
    EXPECT_EQ(backend.FaultsMet(), 1);
    EXPECT_FALSE(Sees(Refusal()));

    EXPECT_EQ(AnnasTurn(0).score, score);
    EXPECT_EQ(ExperienceOnTheServer(), experience + gained);
    EXPECT_EQ(UserMethods::GetCurrentExperience(), experience + gained);
}

TEST_F(OneGame, WithoutTheServersWordInTimeTheRoundIsPlayedAsTheDeviceHasIt)
{
    OpenTheGameOnThePhone();
    backend.SetSlowness(30s);
    backend.InjectFault(Backend::TestBackend::Fault::Slow, 1, "readGame");
    Tap("PlayRound");
    Wait(2s);
    EXPECT_EQ(TopScreen(), "GameSummaryView");
    EXPECT_TRUE(Reaches("GameView", 5s));
    backend.ClearFaults();
}

} // namespace
} // namespace Vorlex
