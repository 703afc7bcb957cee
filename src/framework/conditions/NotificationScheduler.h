#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <optional>

namespace Framewell {

/// Schedules local notifications outside the night, and cancels them when the player is back.
class NotificationScheduler : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int DoNotDisturbStartHours = 23;
    static constexpr int DoNotDisturbStartMinutes = 0;
    static constexpr int DoNotDisturbEndHours = 7;
    static constexpr int DoNotDisturbEndMinutes = 0;

    /// A date inside the do-not-disturb window moves to the window's next end.
    static void ScheduleLocalNotification(QDateTime fireDate, const QString& notificationTitle,
                                          const QString& notificationBody, std::optional<int> startHours = {},
                                          std::optional<int> startMinutes = {}, std::optional<int> endHours = {},
                                          std::optional<int> endMinutes = {});
    static void CancelAllLocalNotifications();

protected:
    void Awake() override;

private:
    void OnFocusChanged(bool hasFocus);
};

} // namespace Framewell
