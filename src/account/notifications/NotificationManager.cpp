/*
 * Schedules reminders while the player is away and reacts to pushes while the game runs. Losing
 * the focus or quitting leads to ScheduleNotifications, which replaces the reminders with a new
 * set taken from the server's settings, each moved out of the quiet hours; starting the game or
 * regaining the focus cancels them. In the other direction, NotificationEvent reads a group number
 * from a push, refreshes what is on screen and may then raise PushedEvent. The player's switch,
 * kept in the preferences, governs both scheduling and cancelling.
 */
#include "account/notifications/NotificationManager.h"

#include "account/login/AccountFollower.h"
#include "connector/users/AccountRequests.h"
#include "framework/core/Numbers.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/settings/CommonMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/chat/ChatController.h"
#include "home/main/MainViewController.h"
#include "home/statistics/StatsController.h"
#include "home/summary/ClassicGameSummaryController.h"
#include "platform/engine/Application.h"
#include "platform/engine/PerRun.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/Preferences.h"
#include "platform/native/Push.h"

namespace Vorlex {

using namespace Engine;
using Vantorra::CommonMethods;

namespace {

constexpr auto kNotificationEnabledKey = "notificationEnabled";
// The quiet hours that apply when the server's settings name none.
constexpr int kDoNotDisturbStartHours = 23;
constexpr int kDoNotDisturbEndHours = 7;

// The numbers arrive as text in a push, so they must stay in step with what its sender uses.
enum class PushGroup { Chat = 1, Game = 2, Account = 3 };

Engine::PerRun<Engine::Event<>> s_pushed;

QTime QuietHoursEdge(const QString& setting, int defaultHours)
{
    const qint64 hours = CommonMethods::GetSettingProperty(setting + "Hours", defaultHours);
    const qint64 minutes = CommonMethods::GetSettingProperty(setting + "Minutes", 0);
    // The remainder keeps a setting beyond one day on the clock: 25 hours and 30 minutes are 1530
    // minutes, which leaves 90, so 01:30. It also keeps the product with 60 well inside an int.
    return QTime(0, 0).addSecs(int((hours * 60 + minutes) % (24 * 60)) * 60);
}

/// A screen of one game follows it as home follows the lists: it reads the game again.
void ReadGameOnScreen(QQuickItem& screen)
{
    if (auto* summary = GetComponent<ClassicGameSummaryController>(&screen))
        summary->RefreshGameSummaryView();
    else if (auto* stats = GetComponent<StatsController>(&screen))
        stats->ReadGame();
}

} // namespace

void NotificationManager::Awake()
{
    // Reminders left from the last time the player was away are no longer needed once the game
    // runs.
    CancelAllLocalNotifications();
    Application::OnQuit().Subscribe(this, [] { ScheduleNotifications(); });
    Application::OnFocusChanged().Subscribe(this, [](bool hasFocus) {
        if (!hasFocus) {
            ScheduleNotifications();
            return;
        }
        CancelAllLocalNotifications();
        // The player may have used another device meanwhile.
        AccountFollower::ReadAgain();
    });
}

void NotificationManager::Start()
{
    using namespace TessaroConnector;
    // Registering for pushes hangs on these three requests, so it happens again when the player
    // changes account. The device's id then comes in through RegisterPushId, which passes it to
    // the server.
    Vantorra::Methods::QueueExecutor().ListenToRequests<RequestLogin, RequestFacebookLogin, RequestRegister>(
        {this, [] { RegisterForPushNotifications(); }});
    Platform::Push::Get().GCMNotificationManager();
}

void NotificationManager::RegisterForPushNotifications()
{
    Platform::Push::Get().Register();
}

void NotificationManager::RegisterPushId(const QString& pushId)
{
    Vantorra::UserMethods::RegisterPushId(pushId, {});
}

void NotificationManager::NotificationEvent(const QString& notificationGroup)
{
    bool isNumber = false;
    // The cast also takes numbers outside the enumeration: "7" passes the check below, matches no
    // group and does no more than cancel the reminders.
    const auto group = PushGroup(notificationGroup.toInt(&isNumber));
    if (!isNumber)
        return;

    QQuickItem* top = Framewell::NavigationManager::Instance()->CurrentView()->Item();
    // GetComponent gives null for a screen of another kind, which steers the branches below. A
    // game push with the screen of a single game on top matches neither chat nor home, and so
    // reaches ReadGameOnScreen.
    auto* chat = GetComponent<ChatController>(top);
    auto* home = GetComponent<MainViewController>(top);
    const bool isChange = group == PushGroup::Chat || group == PushGroup::Game;
    // A team's chat also shows who is in the team.
    if (chat && (group == PushGroup::Chat || (group == PushGroup::Game && chat->IsTeamChat())))
        chat->RefreshChat();
    else if (home && isChange)
        home->Refresh();
    else if (group == PushGroup::Game)
        ReadGameOnScreen(*top);
    // Whatever shows follows the account.
    if (group == PushGroup::Account)
        AccountFollower::ReadAgain();
    CancelAllLocalNotifications();
    // Comes after the refreshes above. An account push does not raise the event, as it reports no
    // change in a game, a team or a chat.
    if (isChange)
        PushedEvent().Raise();
}

Engine::Event<>& NotificationManager::PushedEvent()
{
    return *s_pushed;
}

bool NotificationManager::GetHasEnabledNotifications()
{
    // A missing key reads as 1, so the reminders start switched on; any stored value but 1 counts
    // as off.
    return Platform::Preferences::Get().GetInt(kNotificationEnabledKey, 1) == 1;
}

void NotificationManager::SetHasEnabledNotifications(bool enabled)
{
    Platform::Preferences::Get().SetBool(kNotificationEnabledKey, enabled);
}

void NotificationManager::CancelAllLocalNotifications()
{
    // The switch counts for cancelling too, so a caller that wants pending reminders gone must
    // cancel them before switching off.
    if (GetHasEnabledNotifications())
        Platform::LocalNotifications::Get().cancelAllNotifications();
}

void NotificationManager::ScheduleNotifications()
{
    // Without settings the method leaves before cancelling, so reminders that are already
    // scheduled stay.
    const auto settings = CommonMethods::GetSettings();
    if (!settings)
        return;
    // Losing the focus and then quitting both come here.
    CancelAllLocalNotifications();
    // Each time is a delay in minutes from now: 1440 becomes 86400 seconds, one day. It is widened
    // before the multiplication so that a large value cannot overflow an int.
    for (const auto& definition : settings->notifications) {
        ScheduleLocalNotification(Clock::Now().addSecs(qint64(definition.time) * 60), "Vorlex",
                                  Framewell::Localize("LOCAL_NOTIFICATION_TEXT_TYPE_COMEBACK"));
    }
}

void NotificationManager::ScheduleLocalNotification(QDateTime fireDate, const QString& notificationTitle,
                                                    const QString& notificationBody)
{
    if (!GetHasEnabledNotifications())
        return;
    const QTime start = QuietHoursEdge("doNotDisturbStart", kDoNotDisturbStartHours);
    const QTime end = QuietHoursEdge("doNotDisturbEnd", kDoNotDisturbEndHours);
    // With quiet hours from 23:00 to 07:00, a reminder for 02:30 moves to 07:00 on the same date,
    // since 02:30 is not after the end. One for 23:30 is after it and moves to 07:00 on the next
    // date. In a window within one day, a time inside is never after the end, so the date stays.
    if (IsTimeBetweenTwoTimes(fireDate.time(), start, end))
        fireDate = QDateTime(fireDate.date().addDays(fireDate.time() <= end ? 0 : 1), end);
    // The server's delay in minutes may reach beyond what the delay's 32 bits of seconds hold.
    Platform::LocalNotifications::Get().scheduleNotification(
        Framewell::Numbers::ClampedTo<int>(Clock::Now().secsTo(fireDate)), notificationTitle, notificationBody);
}

bool NotificationManager::IsTimeBetweenTwoTimes(QTime timeToCheck, QTime start, QTime end)
{
    if (start < end)
        return start <= timeToCheck && timeToCheck <= end;
    // For a wrapped window it is easier to test the gap outside it: from 23:00 to 07:00, 08:00
    // lies between end and start and is outside, while 23:30 does not and is inside. With equal
    // ends there is no gap, so the whole day counts as inside.
    return !(end < timeToCheck && timeToCheck < start);
}

} // namespace Vorlex
