#include "account/facebook/FacebookIntegration.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/controls/Toggle.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::UserMethods;

class Settings : public Journey {
protected:
    void OpenSettings()
    {
        Tap("HeaderSettings");
        ASSERT_TRUE(Reaches("SettingsView"));
    }

    void OpenAccountSettings()
    {
        OpenSettings();
        Tap("AccountSettings");
        ASSERT_TRUE(Reaches("SettingsAccountView"));
    }

    QString TextOf(const QString& label) { return Find(label)->property("text").toString(); }

    /// Scrolls the list in view down until the row is wholly on screen, then taps it.
    void ScrollAndTap(const QString& row)
    {
        const auto isWhollyInView = [&] {
            const QQuickItem* item = FindInView(row);
            return item && item->mapRectToScene(item->boundingRect()).bottom() < item->window()->height() - 20;
        };
        for (int turn = 0; turn < 20 && !isWhollyInView(); ++turn)
            TurnWheel({0, 0}, -2);
        Wait(0.5s);
        Tap(row);
    }
};

TEST_F(Settings, EveryScreenOfTheSettingsIsReachedByTapping)
{
    LaunchAsNewPlayer("anna");
    OpenSettings();
    EXPECT_TRUE(Sees("Logged in as anna"));
    EXPECT_FALSE(Sees("DeveloperSettings"));
    Screenshot("settings");

    Tap("AccountSettings");
    ASSERT_TRUE(Reaches("SettingsAccountView"));
    Screenshot("settings-account");
    PressBack();
    ASSERT_TRUE(Reaches("SettingsView"));

    Tap("NotificationSettings");
    ASSERT_TRUE(Reaches("SettingsNotificationView"));
    Screenshot("settings-notifications");
    PressBack();
    ASSERT_TRUE(Reaches("SettingsView"));

    ScrollAndTap("About");
    ASSERT_TRUE(Reaches("AboutVorlexView"));
    Screenshot("settings-about");
    PressBack();
    ASSERT_TRUE(Reaches("SettingsView"));

    ScrollAndTap("GiveUsRating");
    ASSERT_TRUE(Reaches("RateUsPopup"));
    Screenshot("rate-us");
    Tap("Star 2");
    Wait(0.5s);
    Screenshot("rate-us-two-stars");
}

TEST_F(Settings, AfterLogoutTheNextPlayerFindsNothingOfTheFirst)
{
    LaunchApp();
    ASSERT_TRUE(Reaches("LoginView"));
    Tap("SocialLogin");
    ASSERT_TRUE(EventuallySees("Maja Lindqvist"));
    Tap("Maja Lindqvist");
    ASSERT_TRUE(Reaches("TutorialView"));
    for (int page = 0; page < 5; ++page)
        Tap("TutorialNext");
    ASSERT_TRUE(Reaches("MainView"));
    ASSERT_TRUE(EventuallySees("Pending game invitations", 60s));
    ASSERT_TRUE(Eventually([] { return !FacebookIntegration::vorlexUsers().empty(); }));

    OpenAccountSettings();
    ScrollAndTap("Logout");
    ASSERT_TRUE(Reaches("LoginView"));
    EXPECT_FALSE(UserMethods::Player());
    EXPECT_FALSE(Desktop().socialNetwork.IsLoggedIn());
    EXPECT_FALSE(FacebookIntegration::profile());
    EXPECT_FALSE(FacebookIntegration::facebookFriendsWithVorlex());
    EXPECT_TRUE(FacebookIntegration::vorlexUsers().empty());
    EXPECT_FALSE(Desktop().preferences.HasKey("launchCount"));

    RegisterByTapping("bert");
    ASSERT_TRUE(Reaches("TutorialView"));
    for (int page = 0; page < 5; ++page)
        Tap("TutorialNext");
    ASSERT_TRUE(Reaches("MainView"));
    Wait(5s);
    EXPECT_FALSE(Sees("Pending game invitations"));
    EXPECT_FALSE(Sees("Maja"));
    EXPECT_EQ(UserMethods::Player()->username, "bert");
    EXPECT_FALSE(UserMethods::Player()->facebookId);
    Screenshot("after-logout-home");

    OpenSettings();
    EXPECT_TRUE(Sees("Logged in as bert"));
    EXPECT_FALSE(Find<Engine::Toggle>("SocialNetworkSwitch")->IsOn());
}

} // namespace
} // namespace Vorlex
