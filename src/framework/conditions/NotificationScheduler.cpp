/*
 * Hands notifications to the platform with a delay in seconds, after moving those that would fall
 * into the quiet window to its end. It also cancels all of them when the app starts and whenever
 * it regains focus. Whatever should still fire must therefore be scheduled again after each
 * return.
 */
#include "framework/conditions/NotificationScheduler.h"

#include "framework/conditions/TimeUtils.h"
#include "framework/core/Debug.h"
#include "framework/core/Numbers.h"
#include "platform/engine/Application.h"
#include "platform/native/LocalNotifications.h"

namespace Framewell {

using Platform::LocalNotifications;

void NotificationScheduler::ScheduleLocalNotification(QDateTime fireDate, const QString& notificationTitle,
                                                      const QString& notificationBody, std::optional<int> startHours,
                                                      std::optional<int> startMinutes, std::optional<int> endHours,
                                                      std::optional<int> endMinutes)
{
    // Hours and minutes fall back separately: passing only an end hour of 8 gives 08:00.
    const QTime start(startHours.value_or(DoNotDisturbStartHours), startMinutes.value_or(DoNotDisturbStartMinutes));
    const QTime end(endHours.value_or(DoNotDisturbEndHours), endMinutes.value_or(DoNotDisturbEndMinutes));
    if (TimeUtils::IsTimeBetweenTwoTimes(fireDate, start, end)) {
        // With the default window, 02:00 moves to 07:00 of the same day and 23:30 to 07:00 of the
        // next. The day must be settled before setTime, which would make the comparison true every
        // time.
        fireDate = fireDate.addDays(fireDate.time() <= end ? 0 : 1);
        fireDate.setTime(end);
    }
    Debug::Log(QString("[NotificationScheduler] Schedule notification [fire date = %1, alert body = '%2']")
                   .arg(TimeUtils::ToIsoText(fireDate), notificationBody));
    const auto delay = std::chrono::duration_cast<std::chrono::seconds>(fireDate - Engine::Clock::Now());
    // A configured offset may reach beyond what the delay's 32 bits hold.
    LocalNotifications::Get().scheduleNotification(Numbers::ClampedTo<int>(delay.count()), notificationTitle,
                                                   notificationBody);
}

void NotificationScheduler::CancelAllLocalNotifications()
{
    LocalNotifications::Get().cancelAllNotifications();
}

void NotificationScheduler::Awake()
{
    Debug::Log("[NotificationScheduler] App started, remove scheduled notifications");
    CancelAllLocalNotifications();
    Engine::Application::OnFocusChanged().Subscribe(this, &NotificationScheduler::OnFocusChanged);
}

void NotificationScheduler::OnFocusChanged(bool hasFocus)
{
    // Losing focus cancels nothing, so what was scheduled stays pending while the player is away.
    if (!hasFocus)
        return;
    Debug::Log("[NotificationScheduler] App resumed, remove scheduled notifications");
    CancelAllLocalNotifications();
}

} // namespace Framewell
