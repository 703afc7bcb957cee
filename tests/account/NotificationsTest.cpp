#include "account/notifications/NotificationManager.h"
#include "gameserver/api/settings/CommonMethods.h"
#include "platform/engine/Application.h"
#include "platform/native/LocalNotifications.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Engine;
using namespace Testing;

struct RecordingNotifications : Platform::LocalNotifications {
    void scheduleNotification(int delaySeconds, const QString&, const QString&) override
    {
        delays.push_back(std::chrono::seconds(delaySeconds));
    }
    void cancelAllNotifications() override { delays.clear(); }

    std::vector<std::chrono::seconds> delays;
};

using Notifications = Journey;

TEST_F(Notifications, RemindersAvoidTheQuietHoursAreScheduledOnceAndCancelledOnReturn)
{
    LaunchAsNewPlayer();
    RecordingNotifications device;
    const auto settings = Vantorra::CommonMethods::GetSettings();
    settings->properties = {};
    settings->notifications = {{.time = 60}, {.time = 5 * 60}, {.time = 24 * 60}};
    Clock::SetVirtualNow(QDateTime(Clock::Now().date(), QTime(22, 0)));

    Application::OnFocusChanged().Raise(false);
    Application::OnQuit().Raise();
    EXPECT_THAT(device.delays, testing::ElementsAre(9h, 9h, 24h));

    Application::OnFocusChanged().Raise(true);
    EXPECT_TRUE(device.delays.empty());

    NotificationManager::SetHasEnabledNotifications(false);
    Application::OnFocusChanged().Raise(false);
    EXPECT_TRUE(device.delays.empty());
}

} // namespace
} // namespace Vorlex
