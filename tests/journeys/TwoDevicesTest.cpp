#include "framework/core/Numbers.h"
#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "tests/journeys/Journey.h"
#include "tests/support/backend/Requests.h"
#include "tests/support/backend/WireClient.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Framewell::LocalizationManager;
using Framewell::Localize;
using Vantorra::GameMethods;
using Vantorra::UserMethods;

/// One player's tablet and phone on one server. The tablet is the app; the phone speaks the protocol itself, so that
/// the tablet can hold the game open while the phone plays.
class TwoDevices : public Journey {
protected:
    TwoDevices()
    {
        deviceSettings.profile = Platform::DeviceProfile::Tablet();
        RestartRun();
    }

    /// Anna's game against maya, at its first round on the tablet's summary.
    void OpenTheGameOnTheTablet()
    {
        LaunchAsNewPlayer("anna");
        phone.LogIn("anna");
        maya.Register("maya");
        m_gameId = phone.Call("game/tembit/createGame", Backend::Requests::NewGame(maya.userId)).at("id");
        maya.Call("game/tembit/acceptGame", Backend::Requests::AboutGame(m_gameId));
        ASSERT_TRUE(Eventually([] { return !GameMethods::GetAllGameListsFromCache().Games.empty(); }, 60s));
        CloseAchievements();
        Tap("GameCard");
        ASSERT_TRUE(Reaches("GameSummaryView"));
        ASSERT_TRUE(EventuallySees("YOUR TURN"));
    }

    /// Two words for 42 points, as either player sends them.
    void Play(Backend::WireClient& device, int round)
    {
        const Backend::Json answer =
            device.Call("game/vorlex/playRound", Backend::Requests::Round(m_gameId, round, 42));
        ASSERT_FALSE(answer.contains("message")) << answer;
    }

    [[nodiscard]] static QString Refusal() { return Localize("ROUND_PLAYED_ON_ANOTHER_DEVICE"); }
    [[nodiscard]] QString TextOf(const QString& label) { return Find(label)->property("text").toString(); }

    Backend::WireClient phone{backend.Settings()};
    Backend::WireClient maya{backend.Settings()};
    qint64 m_gameId = 0;
};

TEST_F(TwoDevices, ARoundThatThePhoneHasPlayedDoesNotStartAgainOnTheTablet)
{
    OpenTheGameOnTheTablet();
    for (int round = 0; round < 2; ++round) {
        Play(phone, round);
        Tap("PlayRound");
        ASSERT_TRUE(EventuallySees(Refusal())) << "round " << round + 1;
        Wait(1s);
        if (round == 0)
            Screenshot("round-played-on-another-device");
        Tap("OK");
        Wait(2s);
        EXPECT_EQ(TopScreen(), "GameSummaryView");
        EXPECT_TRUE(Sees("WAITING"));
        EXPECT_EQ(TextOf("MyTotal"), LocalizationManager::Integer(42 * (round + 1)));

        // Maya's turn shows on the tablet with the summary's next look at the server.
        Play(maya, round);
        EXPECT_TRUE(EventuallySees("YOUR TURN", 70s));
    }
}

TEST_F(TwoDevices, ARoundThatThePhoneSendsWhileTheTabletPlaysItIsRefusedThereForTheServersRound)
{
    OpenTheGameOnTheTablet();
    const int experience = UserMethods::GetCurrentExperience();
    Tap("PlayRound");
    ASSERT_TRUE(Reaches("GameView"));
    Play(phone, 0);
    PlayRound(4);
    ASSERT_TRUE(Reaches("GameOverView"));
    ASSERT_TRUE(EventuallySees(Refusal()));
    Wait(1s);
    Screenshot("round-refused");
    EXPECT_EQ(UserMethods::GetCurrentExperience(), experience);
    EXPECT_EQ(RoundsWaitingToBeSent(), 0);

    // The statistics are those of the phone's two words, and no level is reached with the tablet's.
    Tap("OK");
    ASSERT_TRUE(Reaches("StatsView"));
    EXPECT_TRUE(Sees(Framewell::LocalizeCount("X WORDS", 2)));
    Wait(1s);
    Screenshot("round-refused-statistics");
    CloseAchievements();
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("GameSummaryView"));
    EXPECT_EQ(TextOf("MyTotal"), LocalizationManager::Integer(42));
    EXPECT_TRUE(Sees("WAITING"));
}

TEST_F(TwoDevices, ARoundWhoseAnswerWasLostIsSentAgainAndCountsOnce)
{
    OpenTheGameOnTheTablet();
    const int experience = UserMethods::GetCurrentExperience();
    backend.InjectFault(Backend::TestBackend::Fault::Drop, 1, "playRound");
    Tap("PlayRound");
    const int score = PlayRound(4);
    const int gained = Framewell::Numbers::TruncatedTo<int>(GameResultData::Instance()->GetXPGained());
    ASSERT_TRUE(Eventually([] { return RoundsWaitingToBeSent() == 0; }, 60s));
    EXPECT_EQ(backend.FaultsMet(), 1);
    Wait(2s);
    EXPECT_FALSE(Sees(Refusal()));

    const Backend::Json seen = phone.Call("game/tembit/readGame", Backend::Requests::AboutGame(m_gameId));
    EXPECT_EQ(seen["player1Score"], score);
    EXPECT_EQ(phone.LogIn("anna")["userProgress"]["userExperience"], experience + gained);
    EXPECT_EQ(UserMethods::GetCurrentExperience(), experience + gained);
}

TEST_F(TwoDevices, WithoutTheServersWordInTimeTheTabletPlaysTheRoundAsItHasIt)
{
    OpenTheGameOnTheTablet();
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
