/*
 * Runs the app as one device of a journey: launches it against a chosen server, logs a player in,
 * restarts it and moves through its screens. Server settings are stored first and applied at each
 * launch. The launch helpers end on the main screen once login and queued requests are done.
 * Waiting is done by polling conditions, and after each frame the device catches up with the
 * server, so journeys do not race its answers.
 */
#include "tests/journeys/Device.h"

#include "connector/environment/Environment.h"

#include "framework/localization/LocalizationManager.h"
#include "framework/navigation/NavigationManager.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/main/MainViewController.h"
#include "tests/support/gameserver/BackendLink.h"

namespace Testing {

using namespace Engine;
using Framewell::NavigationManager;

Device::~Device()
{
    CloseApp();
}

// Has to be called before a launch, which is when the address and the key file are handed to the
// desktop services.
void Device::UseServer(const QString& environmentFile, const QString& apiRoot, const QString& storeKeyFile)
{
    resources.Redirect(TessaroConnector::Environment::kResourceName, environmentFile);
    m_apiRoot = apiRoot;
    m_storeKeyFile = storeKeyFile;
}

void Device::LaunchApp()
{
    Desktop().push.backendRoot = m_apiRoot;
    Desktop().store.keyFile = m_storeKeyFile;
    m_app.emplace(OpenWindow());
    // The scene is built after the window's first frame.
    ASSERT_TRUE(Eventually([this] { return m_app->IsBuilt(); }));
}

// Launches only if no app is open, so a test may launch first and prepare something before logging
// in. The app must be at its login screen.
void Device::LaunchAsNewPlayer(const QString& name, const QString& password)
{
    if (!m_app)
        LaunchApp();
    ASSERT_TRUE(Reaches("LoginView"));
    Vantorra::UserMethods::RegisterUser(name, password, std::nullopt, {});
    ArriveAtHome();
}

void Device::LaunchAsPlayer(const QString& name, const QString& password)
{
    if (!m_app)
        LaunchApp();
    ASSERT_TRUE(Reaches("LoginView"));
    Vantorra::UserMethods::LoginWithUsername(name, password, {});
    ArriveAtHome();
}

// The order counts: login first, then an idle request queue, and only then the main screen, which
// so opens on data that has arrived. A failed assertion here returns from this function alone; the
// caller goes on with the failure recorded.
void Device::ArriveAtHome()
{
    ASSERT_TRUE(Eventually([] { return Vantorra::UserMethods::IsLoggedIn(); }));
    ASSERT_TRUE(Eventually([] { return Vantorra::VantorraHost::QueueExecutor().IsIdle(); }));
    Vorlex::MainViewController::Open();
    ASSERT_TRUE(Reaches("MainView"));
}

void Device::RegisterByTapping(const QString& name, const QString& password)
{
    Tap(Framewell::LocalizationManager::Localize("Create account"));
    Tap("RegisterName");
    Type(name);
    // Tab moves on to the password, and Return from there to the mail address, so only the first
    // field is tapped.
    PressKey(Qt::Key_Tab);
    Type(password);
    PressKey(Qt::Key_Return);
    Type("player@example.org");
    Tap("RegisterButton");
}

// Waits for the server's answers first and then for the push service's own request to end.
void Device::AfterFrame()
{
    CatchUpWithServer();
    BackendLink::WaitWhile([this] { return Desktop().push.IsAsking(); });
}

void Device::CatchUpWithServer()
{
    BackendLink::AwaitAnswers();
}

// The app goes before the window it was built on. The destructor calls this too, while the members
// are still alive.
void Device::CloseApp()
{
    m_app.reset();
    CloseWindow();
}

void Device::RestartApp()
{
    CloseApp();
    RestartRun();
    LaunchApp();
}

// The change is made with no app open and between two fresh runs, so neither the closed app's run
// nor the one the change was made in reaches the launch.
void Device::RestartAppAfter(const std::function<void()>& change)
{
    CloseApp();
    RestartRun();
    change();
    RestartRun();
    LaunchApp();
}

// A data directory of its own makes the restarted app find none of the previous device's stored
// data.
void Device::SwitchToDevice(const QString& name)
{
    deviceSettings.dataDirectory = TemporaryPath(name);
    RestartApp();
}

// Adds the feature's item to the local player's inventory only, so a player must be logged in; the
// server is not told.
void Device::Own(Vantorra::GameFeature feature)
{
    const auto definition = Vantorra::GameConfigurationMethods::GetFeatureDefinitionForFeature(feature);
    Vantorra::UserMethods::Player()->inventory.push_back({.name = definition.name});
}

// Gives up after 12 drags without a failure, so the caller has to check that the item is in view.
// The last wait lets the scrolling come to rest before a tap.
void Device::ScrollTo(const QString& name)
{
    for (int drag = 0; drag < 12 && !Sees(name); ++drag) {
        Drag({0, -200}, {0, 300});
        Wait(0.5s);
    }
    Wait(1s);
}

QString Device::TopScreen()
{
    return NavigationManager::Instance()->CurrentView()->Item()->objectName();
}

int Device::CloseAchievements()
{
    // More than a round can complete at once: one that does not close fails the journey rather than holding it.
    constexpr int kMostAtOnce = 20;
    int closed = 0;
    // The wait comes before each look at the top screen, as the next achievement may take a moment
    // to show. Twenty are closed; a twenty-first is counted, reported as a failure and left open.
    for (Wait(1s); TopScreen() == kAchievementDetails; Wait(1s)) {
        if (++closed > kMostAtOnce) {
            ADD_FAILURE() << "An achievement does not close; showing: " << TextsInView().join(" | ").toStdString();
            break;
        }
        Tap("AchievementClose");
    }
    return closed;
}

// Polls until the named screen is on top and no navigation is running. An achievement in the way
// is popped and counted, and the next poll looks again; if the achievement screen itself is asked
// for, it stays. The failure text names the top screen and the texts in view.
testing::AssertionResult Device::Reaches(const QString& screenName, Seconds patience)
{
    const auto isThere = [&] {
        if (NavigationManager::Instance()->IsRunningAction())
            return false;
        // What a round completes shows over the screen; a journey on its way elsewhere closes it.
        if (TopScreen() == kAchievementDetails && screenName != kAchievementDetails) {
            ++m_achievementsClosed;
            NavigationManager::Instance()->Pop();
            return false;
        }
        return TopScreen() == screenName;
    };
    if (Eventually(isThere, patience))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "On top is " << TopScreen().toStdString()
                                       << ", showing: " << TextsInView().join(" | ").toStdString();
}

} // namespace Testing
