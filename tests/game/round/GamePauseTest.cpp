/*
 * Covers the popup that asks for the phone permission, from the conditions under which it is due,
 * through the player's and the system's answers, to the paused round that the permission makes
 * possible. Level, round count, stored answers and the permission together decide whether it
 * shows. Tests set these first and then either ask GamePausePermissionManager directly or return
 * to the home screen, which tries the popup itself.
 */
#include "game/round/GamePausePermissionManager.h"
#include "game/round/GamePausePopupController.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/newgame/NewGameController.h"
#include "platform/native/Preferences.h"
#include "tests/game/RoundTest.h"

namespace Vorlex {
namespace {

using namespace std::chrono_literals;
using Platform::Preferences;

constexpr auto kPermission = Platform::DesktopPhoneState::kPermission;
// Seven days in milliseconds, 7 * 24 * 3600 * 1000, the unit in which the time of a "later" answer
// is stored.
constexpr qint64 kWeek = 604800000;

class GamePauseTest : public Testing::RoundTest {
protected:
    GamePauseTest()
    {
        Launch();
        LaunchAsNewPlayer();
    }

    // Writes the two values that make the popup due: the level on the logged-in player and the
    // round count in the preferences. It needs a player, so the app must have been launched
    // before.
    static void Qualify(int level, int rounds)
    {
        Vantorra::UserMethods::Player()->userProgress->userExperienceLevel = level;
        Preferences::Get().SetInt(GameController::RoundCountKey(), rounds);
    }

    static qint64 Now() { return Vantorra::CommonHelper::GetCurrentUnixTimeInMilliSeconds(); }

    /// The home screen tries its popups each time it shows.
    void BackHome()
    {
        NewGameController::Open();
        ASSERT_TRUE(Reaches("NewGameView"));
        PressBack();
    }

    // Answers two dialogs in turn: the popup's own button brings up the system's question, whose
    // button is then tapped by its text. The wait gives the popup time to react to the answer.
    void Accept(const QString& systemAnswer)
    {
        Tap("GamePauseAccept");
        Tap(systemAnswer);
        Wait(0.5s);
    }
};

// Both limits count: level 2 fails even with 50 rounds, and level 3 fails with 2 rounds but passes
// with 3. The last case leaves a player for whom the popup is due, so the refusals that follow
// come from the permission or the stored key alone.
TEST_F(GamePauseTest, ThePopupIsDueFromLevelThreeAndTheThirdRound)
{
    for (const auto& [level, rounds, isDue] : {std::tuple{2, 50, false}, {3, 2, false}, {3, 3, true}, {9, 4, true}}) {
        Qualify(level, rounds);
        EXPECT_EQ(GamePausePermissionManager::ShouldShowPopup(), isDue) << level << " " << rounds;
    }
    Desktop().permissions.granted.insert(kPermission);
    EXPECT_FALSE(GamePausePermissionManager::ShouldShowPopup());
    // The permission is withdrawn again, otherwise it would hide the effect of the never-again
    // key.
    Desktop().permissions.granted.clear();
    Preferences::Get().SetBool(GamePausePopupController::kNeverAgainKey, true);
    EXPECT_FALSE(GamePausePermissionManager::ShouldShowPopup());
}

// An answer one second short of a week old still holds the popup back, and so does a time in the
// future. One a millisecond older than a week lets it show. That case has to come last, because it
// leaves the popup open for the taps that follow.
TEST_F(GamePauseTest, ALaterAnswerHoldsThePopupBackForAWeek)
{
    Qualify(3, 3);
    for (const auto& [later, isShown] :
         {std::pair{Now() - kWeek + 1000, false}, {Now() + kWeek, false}, {Now() - kWeek - 1, true}}) {
        Preferences::Get().SetLong("showGamePausePopupLater", later);
        EXPECT_EQ(GamePausePermissionManager::TryShowGamePausePopup(false), isShown);
    }
    ASSERT_TRUE(Reaches("GamePausePopupView"));
    Tap("GamePauseLater");
    EXPECT_TRUE(Reaches("MainView"));
    EXPECT_NEAR(double(Preferences::Get().GetLong("showGamePausePopupLater")), double(Now()), 2000);
    EXPECT_FALSE(GamePausePermissionManager::TryShowGamePausePopup(false));
    // The argument true skips the week's wait. It does not override a final refusal, as the next
    // test shows.
    EXPECT_TRUE(GamePausePermissionManager::TryShowGamePausePopup(true));
}

// A plain refusal leaves the popup open and stores nothing, so the player can try again. Once the
// system will no longer ask, the popup closes and the never-again key keeps it away, even when it
// is forced.
TEST_F(GamePauseTest, ARefusalKeepsThePopupUntilTheSystemStopsAsking)
{
    Qualify(3, 3);
    BackHome();
    ASSERT_TRUE(Reaches("GamePausePopupView"));
    Wait(0.5s);
    Screenshot("game-pause-popup");

    Accept("Deny");
    EXPECT_EQ(TopScreen(), "GamePausePopupView");
    EXPECT_FALSE(Preferences::Get().GetBool(GamePausePopupController::kNeverAgainKey));

    Accept("Deny and don't ask again");
    EXPECT_TRUE(Reaches("MainView"));
    EXPECT_TRUE(Preferences::Get().GetBool(GamePausePopupController::kNeverAgainKey));
    EXPECT_FALSE(GamePausePermissionManager::TryShowGamePausePopup(true));
}

TEST_F(GamePauseTest, OnceGrantedACallPausesTheRound)
{
    Qualify(3, 3);
    BackHome();
    ASSERT_TRUE(Reaches("GamePausePopupView"));
    // The popup is accepted by hand here, not through Accept, so that the system's dialog can be
    // captured before it is answered.
    Tap("GamePauseAccept");
    ASSERT_TRUE(EventuallySees("Deny and don't ask again"));
    Screenshot("permission-dialog");
    Tap("Allow");
    EXPECT_TRUE(Reaches("MainView"));

    // Granted meanwhile: accepting asks nothing.
    GamePausePermissionManager::ShowPopup();
    ASSERT_TRUE(Reaches("GamePausePopupView"));
    Tap("GamePauseAccept");
    Wait(0.5s);
    EXPECT_FALSE(Sees("Deny and don't ask again"));
    Tap("GamePauseCancel");
    ASSERT_TRUE(Reaches("MainView"));

    StartRound(GameMode::NormalGame);
    Desktop().phone.Ring();
    Tap("Hang up");
    EXPECT_TRUE(EventuallySees("PauseView"));
}

// The grant must survive a restart without being asked for again. Neither the 6 s of the call nor
// the 3 s on the pause screen may come off the clock, which has to show exactly the value read
// before the ring.
TEST_F(GamePauseTest, TheGrantOutlastsARestartAndACallOfSixSecondsCostsNoTime)
{
    Qualify(3, 3);
    BackHome();
    ASSERT_TRUE(Reaches("GamePausePopupView"));
    Accept("Allow");
    ASSERT_TRUE(Reaches("MainView"));

    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    EXPECT_TRUE(Desktop().permissions.IsGranted(kPermission));
    StartRound(GameMode::NormalGame);
    Wait(2s);
    const Engine::Seconds before = TimeController::GetTime();
    Desktop().phone.Ring();
    Wait(6s);
    Tap("Hang up");
    ASSERT_TRUE(EventuallySees("PauseView"));
    Wait(3s);
    EXPECT_EQ(TimeController::GetTime(), before);

    Tap("Resume");
    Wait(1.25s);
    EXPECT_NEAR((before - TimeController::GetTime()).count(), 1, 0.05);
}

} // namespace
} // namespace Vorlex
