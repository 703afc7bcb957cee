/*
 * Drives the settings screens by tapping through the running app and checks what the player sees,
 * what the preferences and the cached player hold, and which requests wait in the queue. The
 * fixture's helpers open the screens in the order the app demands, so a failed step shows at the
 * screen that did not come. State is read from the same static services that the app uses, after
 * the taps that change it. Requests are answered asynchronously, so positive checks poll for their
 * result, while checks that something does not happen wait a fixed time first.
 */
#include "account/facebook/FacebookIntegration.h"
#include "account/links/ProductLinks.h"
#include "account/rateus/RateUsController.h"
#include "account/settings/SettingsMobileController.h"
#include "connector/environment/Environment.h"
#include "connector/queue/PersistedRequests.h"
#include "connector/queue/QueueExecutor.h"
#include "connector/store/IPersistence.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/controls/Toggle.h"
#include "tests/journeys/Journey.h"

#include <nlohmann/json.hpp>

#include <QUrl>

#include <fstream>
#include <functional>
#include <utility>

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::UserMethods;

// Each helper builds on the state the last one left: a test launches the app first, then opens the
// settings, then a page below them. The ASSERT inside a helper returns from that helper alone, so
// a test goes on after a screen that failed to open, with the failure already recorded.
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

    // The label must exist: the result of the search is used without a check. The text is read as
    // a property of the item, so this works for whatever item has a "text" property.
    QString TextOf(const QString& label) { return Find(label)->property("text").toString(); }

    /// The first unanswered request of that kind, as it will be sent.
    static std::string SentJson(const QString& uri)
    {
        // The queue is read through its own persistence, under its own key, so the JSON is what
        // was stored for sending and not a copy that the test built. The empty object passed along
        // is the value for a key that holds nothing.
        auto& queue = Vantorra::VantorraHost::QueueExecutor();
        const auto stored = queue.Persistence()->Get(TessaroConnector::QueueExecutor::PersistedRequestKey,
                                                     std::make_shared<TessaroConnector::PersistedRequests>());
        for (const auto& request : stored->Requests) {
            // Requests of one kind can stand in the queue more than once; the first in stored
            // order wins. If none matches, the result is an empty string, which makes a HasSubstr
            // check fail instead of passing unnoticed.
            if (request->URI() == uri)
                return request->Json();
        }
        return {};
    }

    /// Scrolls the list in view down until the row is wholly on screen, then taps it.
    void ScrollAndTap(const QString& row)
    {
        // Looks the row up afresh at each turn, since a row may not be in view before the list has
        // moved. Only the bottom edge is compared, in scene coordinates: in a window 800 high the
        // row must end above 780. A row above the visible part is therefore not scrolled back to.
        const auto isWhollyInView = [&] {
            const QQuickItem* item = FindInView(row);
            return item && item->mapRectToScene(item->boundingRect()).bottom() < item->window()->height() - 20;
        };
        // The bound of 20 turns ends the search for a row that does not exist; the Tap below then
        // has to deal with it.
        for (int turn = 0; turn < 20 && !isWhollyInView(); ++turn)
            TurnWheel({0, 0}, -2);
        // Lets the list come to rest. A tap at a position measured while it still moves could land
        // on a neighbouring row.
        Wait(0.5s);
        Tap(row);
    }
};

// Each page is left with the back button and the settings view awaited again before the next tap,
// because a tap during the change of screens could go to the page that is leaving. The rating
// popup comes last, since the test does not return from it.
TEST_F(Settings, EveryScreenOfTheSettingsIsReachedByTapping)
{
    LaunchAsNewPlayer("anna");
    OpenSettings();
    EXPECT_TRUE(Sees("Logged in as anna"));
    // A new player on the ordinary test environment gets no developer rows; the test of the
    // development environment covers the other side.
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

// Two players use one device in turn. The first logs in through the social network, so that there
// is a profile, a friend list and a game invitation to forget; the second registers by name and
// must see none of it.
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
    // Waits until the friends have really been loaded. Without this the emptiness checked after
    // the logout could be that of a list never filled, and the test would prove nothing.
    ASSERT_TRUE(Eventually([] { return !FacebookIntegration::vorlexUsers().empty(); }));

    OpenAccountSettings();
    ScrollAndTap("Logout");
    ASSERT_TRUE(Reaches("LoginView"));
    // These checks cover three places that keep a player apart from each other: the cached user,
    // the session of the social network with the data fetched through it, and the stored
    // preferences. Clearing one does not clear the others.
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
    // Gives late answers time to arrive. An absent text proves little right after the screen
    // opens, since the invitations of the first player also took a while to show.
    Wait(5s);
    EXPECT_FALSE(Sees("Pending game invitations"));
    EXPECT_FALSE(Sees("Maja"));
    EXPECT_EQ(UserMethods::Player()->username, "bert");
    // An id of the social network left over from the first player would tie the new account to the
    // wrong person.
    EXPECT_FALSE(UserMethods::Player()->facebookId);
    Screenshot("after-logout-home");

    OpenSettings();
    EXPECT_TRUE(Sees("Logged in as bert"));
    EXPECT_FALSE(Find<Engine::Toggle>("SocialNetworkSwitch")->IsOn());
}

// Refused passwords come first, then a valid change of name and address made while offline, so
// that the queued requests can be read before they are answered. The restart at the end checks the
// cached player as well as the server's.
TEST_F(Settings, PasswordsAreCheckedForLengthFirstAndARenameKeepsTheNewName)
{
    LaunchAsNewPlayer("anna");
    OpenAccountSettings();
    // The save button is absent until a field has been edited, and it goes again once the save is
    // through; both ends are checked.
    EXPECT_FALSE(Sees("HeaderSave"));
    const auto type = [&](const QString& field, const QString& text) {
        Find<Engine::InputField>(field)->SetText(text);
    };

    // The two entries match, so their length of four is the only thing to complain about.
    type("NewPassword", "abcd");
    type("RetypePassword", "abcd");
    Tap("HeaderSave");
    ASSERT_TRUE(EventuallySees("Too short password"));
    Tap("OK");
    Wait(1s);
    // Five characters pass the check of length, and the differing last letter then brings the
    // other message. Together the two attempts show that 4 is refused and 5 is long enough.
    type("NewPassword", "abcde");
    type("RetypePassword", "abcdf");
    Tap("HeaderSave");
    ASSERT_TRUE(EventuallySees("Wrong password"));
    Tap("OK");
    Wait(1s);

    type("RetypePassword", "");
    type("NewUsername", "annika");
    type("AccountEmail", "annika@example.org");
    Screenshot("settings-account-edited");
    // Without a network the requests stay in the queue, where SentJson can find them. With it they
    // might be answered and gone before the check.
    Desktop().device.reachability = Platform::Reachability::NotReachable;
    Tap("HeaderSave");
    // The change of the player that follows the rename in the same save carries the new name, not the old one.
    EXPECT_THAT(SentJson("user/updateUser"), testing::HasSubstr(R"("username":"annika")"));
    // With the network back the queue empties itself. The checks below need the answers, so they
    // wait for it to be idle.
    Desktop().device.reachability = Platform::Reachability::LocalAreaNetwork;
    ASSERT_TRUE(Eventually([] { return Vantorra::VantorraHost::QueueExecutor().IsIdle(); }));
    EXPECT_FALSE(Sees("HeaderSave"));
    EXPECT_EQ(TextOf("AccountName"), "annika");
    EXPECT_EQ(UserMethods::Player()->email, "annika@example.org");

    // The player record sent after the rename must not carry the old name back into the cache, where the next start
    // finds it before any answer.
    RestartApp();
    // Read straight after the restart, this is the name from the cache; the same check after the
    // main view has opened covers the name once the app is up.
    EXPECT_EQ(UserMethods::Player()->username, "annika");
    ASSERT_TRUE(Reaches("MainView"));
    EXPECT_EQ(UserMethods::Player()->username, "annika");
    // Asks the backend by the new name, so a rename that only the app believed in would fail here.
    EXPECT_NO_THROW((void)backend.IdOf("annika"));
}

// Linking must not depend on the profile: the login alone yields a token, and the user id in it is
// enough to set the player's facebookId.
TEST_F(Settings, TheSocialPictureLinksTheAccountBeforeTheProfileArrives)
{
    LaunchAsNewPlayer("anna");
    OpenAccountSettings();
    // The profile never comes; the login's own token names the social user.
    Desktop().socialNetwork.failingGraphCalls = FacebookIntegration::kMaxProfileRetries;
    // The switch opens the login of the social network, where the test picks the account by name.
    ScrollAndTap("UseSocialPictureSwitch");
    ASSERT_TRUE(EventuallySees("Maja Lindqvist"));
    Tap("Maja Lindqvist");
    ASSERT_TRUE(Eventually([this] { return Desktop().socialNetwork.IsLoggedIn(); }));
    ASSERT_TRUE(EventuallySees("HeaderSave"));
    // Confirms that the failures injected above did their work. Had the profile arrived after all,
    // the id could have come from there and the last check would say nothing about the token.
    EXPECT_FALSE(FacebookIntegration::profile());
    const QString socialId = Desktop().socialNetwork.CurrentAccessToken()->userId;
    ASSERT_FALSE(socialId.isEmpty());
    EXPECT_EQ(UserMethods::Player()->facebookId, socialId);
}

// Covers the way out of the account page with an unsaved address: the question comes up, Cancel
// leads on to the settings, and the player's email stays unset. Coming back and pressing save must
// not send the abandoned address either.
TEST_F(Settings, LeavingWithChangesAsksAndCancelSendsNothing)
{
    LaunchAsNewPlayer("anna");
    OpenAccountSettings();
    Find<Engine::InputField>("AccountEmail")->SetText("new@example.org");
    EXPECT_TRUE(EventuallySees("HeaderSave"));
    PressBack();
    ASSERT_TRUE(EventuallySees("Account settings modified"));
    Screenshot("settings-account-leave");
    Tap("Cancel");
    ASSERT_TRUE(Reaches("SettingsView"));
    // A request sent by mistake needs time to be answered before it could change the player, hence
    // the pause before checking that nothing changed.
    Wait(2s);
    EXPECT_FALSE(UserMethods::Player()->email);

    // The changes left pending still show the button, though the fields start afresh; saving sends nothing.
    Tap("AccountSettings");
    ASSERT_TRUE(Reaches("SettingsAccountView"));
    EXPECT_TRUE(Sees("HeaderSave"));
    EXPECT_EQ(Find<Engine::InputField>("AccountEmail")->Text(), "");
    Tap("HeaderSave");
    Wait(2s);
    EXPECT_FALSE(Sees("HeaderSave"));
    EXPECT_FALSE(UserMethods::Player()->email);
}

// The switches take their first position from the push service, not from a default: vibration is
// turned off there before the page opens, and the page must show it off.
TEST_F(Settings, NotificationSwitchesShowThePushServiceAndSwitchingOffStopsTheReminders)
{
    LaunchAsNewPlayer("anna");
    Desktop().push.setPushVibrateEnabled(false);
    OpenSettings();
    Tap("NotificationSettings");
    ASSERT_TRUE(Reaches("SettingsNotificationView"));
    EXPECT_TRUE(Find<Engine::Toggle>("NotificationsSwitch")->IsOn());
    EXPECT_FALSE(Find<Engine::Toggle>("VibrationSwitch")->IsOn());

    Tap("NotificationsSwitch");
    EXPECT_FALSE(Desktop().push.isPushEnabled());
    // The fallback of -1 tells a stored 0 from a key that was never written, which would otherwise
    // look the same.
    EXPECT_EQ(Desktop().preferences.GetInt("notificationEnabled", -1), 0);
}

// Checks a layout by measuring it: the text must really wrap, and the wrapped text must keep 8
// pixels from the top and bottom of its row.
TEST_F(Settings, ADescriptionOfTwoLinesStaysInsideItsRow)
{
    // German says it in two lines on a phone.
    deviceSettings.profile.locale = "de_DE";
    // The locale is part of the device's settings, so it is changed first and the run started
    // again with it, before the player is launched.
    RestartRun();
    LaunchAsNewPlayer("anna");
    OpenSettings();
    Tap("NotificationSettings");
    ASSERT_TRUE(Reaches("SettingsNotificationView"));
    Wait(1s);

    const QQuickItem* row = Find("Notifications");
    const auto* description = row->property("subtitleLabel").value<QQuickItem*>();
    ASSERT_TRUE(description);
    // Brings the label's rectangle into the coordinates of the row, so that its top and bottom can
    // be compared with 0 and the row's height.
    const QRectF lines = description->mapRectToItem(row, description->boundingRect());
    // Guards the test itself: with a font of 20 pixels the text must be higher than 30, which
    // takes a second line. If the text fitted on one line, the margins below would pass without
    // testing anything.
    EXPECT_GT(lines.height(), 1.5 * description->property("font").value<QFont>().pixelSize());
    EXPECT_GE(lines.top(), 8);
    EXPECT_LE(lines.bottom(), row->height() - 8);
}

// Two of the three switches are turned off and vibration is left alone, so a restart that reset
// all of them, or that let the main switch drag the others along, would show.
TEST_F(Settings, NotificationSwitchesKeepTheirPositionsAcrossARestart)
{
    LaunchAsNewPlayer("anna");
    OpenSettings();
    Tap("NotificationSettings");
    ASSERT_TRUE(Reaches("SettingsNotificationView"));
    Tap("NotificationsSwitch");
    Tap("PushSoundSwitch");

    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    OpenSettings();
    Tap("NotificationSettings");
    ASSERT_TRUE(Reaches("SettingsNotificationView"));
    EXPECT_FALSE(Find<Engine::Toggle>("NotificationsSwitch")->IsOn());
    EXPECT_TRUE(Find<Engine::Toggle>("VibrationSwitch")->IsOn());
    EXPECT_FALSE(Find<Engine::Toggle>("PushSoundSwitch")->IsOn());
    EXPECT_EQ(Desktop().preferences.GetInt("notificationEnabled", -1), 0);
    Screenshot("settings-notifications-after-restart");
}

TEST_F(Settings, DeveloperRowsShowOutsideProduction)
{
    // The same backend, seen from a development build.
    auto environment = nlohmann::json::parse(std::ifstream(backend.EnvironmentFile()));
    environment["type"] = "Development";
    for (auto& parameter : environment["parameters"]) {
        parameter["environment"] = "Development";
        if (parameter["key"] == "productionApiURL")
            environment["parameters"].push_back(
                {{"environment", "Development"}, {"key", "apiURL"}, {"value", parameter["value"]}});
    }
    const QString file = TemporaryPath("development.json");
    // The stream is a temporary, closed at the end of this statement. The file is thus complete
    // before the resource is redirected to it and the launch reads it.
    std::ofstream(file.toStdString()) << environment;
    resources.Redirect(TessaroConnector::Environment::kResourceName, file);

    LaunchAsNewPlayer("anna");
    OpenSettings();
    ScrollAndTap("Round length (s)");
    EXPECT_EQ(Desktop().preferences.GetInt("developmentGameTime"), 10);
    Screenshot("settings-developer");

    // A row with a list of values steps to the one after the stored value, and to the first from any other.
    for (const auto& [stored, next] : {std::pair(2, 10), std::pair(10, 1), std::pair(3, 1)}) {
        // Traces the three kinds of step: 2 moves on to 10, 10 is the last value and wraps round
        // to 1, and 3 is not in the list and so starts at 1.
        Desktop().preferences.SetInt("developmentScoreMultiplier", stored);
        Tap("Experience multiplier");
        EXPECT_EQ(Desktop().preferences.GetInt("developmentScoreMultiplier"), next) << "from " << stored;
    }
    ScrollAndTap("Send a test crash report");
    EXPECT_EQ(Desktop().crashReporter.reports.size(), 1);
    EXPECT_TRUE(EventuallySees("Crash report"));
}

// The name holds a space and a plus on purpose. The plain body must keep them as they are, while
// the escaped form turns them into %20 and %2B.
TEST_F(Settings, TheSupportMailNamesThePlayerAndTheDevice)
{
    LaunchAsNewPlayer("an na+1");
    const QString body = SettingsMobileController::SupportMailBody();
    EXPECT_TRUE(body.startsWith("UserId: " + QString::number(UserMethods::Player()->userId) + "\nVersion: "));
    EXPECT_TRUE(
        body.endsWith("\nUsername: an na+1\nPlease, describe your request (in English) below\n(type here):\n\n"));
    EXPECT_EQ(SettingsMobileController::MyEscapeURL("an na+1"), "an%20na%2B1");

    OpenSettings();
    ScrollAndTap("Support");
    ASSERT_TRUE(EventuallySees("Open link"));
    Screenshot("settings-support-mail");
}

// Runs three senders against one expectation of the link: address, escaped subject, then escaped
// body. Bodies are compared by start and end only, because the version and device details between
// them vary.
TEST_F(Settings, TheMailsToSupportCarryTheirSubjectAndBody)
{
    LaunchAsNewPlayer("an na+1");
    const QString sender = "UserId: " + QString::number(UserMethods::Player()->userId);
    const QString mailto = "mailto:" + ProductLinks::SupportMail() + "?subject=";
    OpenSettings();
    const struct {
        std::function<void()> send;
        QString subject;
        QString bodyStart;
        QString bodyEnd;
    } mails[] = {
        {[] { RateUsController::SendFeedbackEmail("Too hard & slow"); }, "Vorlex Feedback",
         "Too hard & slow\n\n" + sender + "\nVersion: ", "\nUsername: an na+1\n"},
        {[] { SettingsMobileController::SendEmail(); }, "Vorlex test mail", "This is a test mail from Vorlex.", "."},
        {[] { SettingsMobileController::Get().onClickSupport(); }, "Vorlex Feedback", sender, "(type here):\n\n"},
    };
    for (const auto& mail : mails) {
        auto& opened = Desktop().launcher.openedUrls;
        // The list belongs to the launcher and keeps growing, so it is emptied before each mail;
        // otherwise the second mail would find two links.
        opened.clear();
        mail.send();
        ASSERT_EQ(opened.size(), 1) << mail.subject.toStdString();
        const QString link = opened.front();
        const QString head = mailto + SettingsMobileController::MyEscapeURL(mail.subject) + "&body=";
        ASSERT_TRUE(link.startsWith(head)) << link.toStdString();
        // Checked on the raw link, since decoding would hide the fault: a bare plus stays a plus
        // there, yet some mail programs read it as a space.
        EXPECT_FALSE(link.contains(' ') || link.contains('+')) << link.toStdString();
        // Cuts off the known head, then decodes. For the first mail "%26" becomes the ampersand of
        // "Too hard & slow"; left bare, it would have ended the body early.
        const QString body = QUrl::fromPercentEncoding(link.mid(head.size()).toUtf8());
        EXPECT_TRUE(body.startsWith(mail.bodyStart)) << body.toStdString();
        EXPECT_TRUE(body.endsWith(mail.bodyEnd)) << body.toStdString();
    }
}

/// Throws at the first link, as a broken service would, and opens the next as the stand-in does.
struct FailingLauncher : Platform::DesktopLauncher {
    void OpenUrl(const QString& url) override
    {
        // The flag is cleared in the same step that reads it, before the throw, so exactly one
        // call fails and the row can be tapped again.
        if (std::exchange(fails, false))
            throw std::runtime_error("injected: no browser");
        DesktopLauncher::OpenUrl(url);
    }
    bool fails = true;
};

// An exception thrown by a row's action must end as one logged warning. The second tap shows that
// the row was not left disabled or busy by the first.
TEST_F(Settings, ARowWhoseActionThrewIsLoggedAndActsOnTheNextTap)
{
    LaunchAsNewPlayer("anna");
    OpenSettings();
    AllowWarning("injected");
    // Nothing hands this object to the app, so constructing it is what has to put it in place. It
    // must stay alive until the last tap.
    FailingLauncher launcher;

    Tap("Like us on Facebook");
    Wait(0.5s);
    EXPECT_THAT(allowedWarningsSeen, testing::ElementsAre("Unhandled exception: injected: no browser"));
    // The throw comes before the base class is called, so the first tap leaves no link behind.
    EXPECT_TRUE(launcher.openedUrls.isEmpty());

    Tap("Like us on Facebook");
    EXPECT_EQ(launcher.openedUrls, QStringList{ProductLinks::SocialPage()});
    EXPECT_TRUE(EventuallySees("Open link"));
}

} // namespace
} // namespace Vorlex
