#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/scene/Behaviour.h"

#include <QDateTime>

namespace Vorlex {

/// Joins the game to the device's notifications: pushes refresh the screen in view, and reminders to come back are
/// scheduled while the player is away. Its item is named Platform::Push::kReceiver.
class NotificationManager : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The switch for the reminders; on unless the player has switched it off.
    [[nodiscard]] static bool GetHasEnabledNotifications();
    static void SetHasEnabledNotifications(bool enabled = true);

    static void CancelAllLocalNotifications();
    static void ScheduleNotifications();

    /// One that would come in the quiet hours comes at their end instead.
    static void ScheduleLocalNotification(QDateTime fireDate, const QString& notificationTitle,
                                          const QString& notificationBody);

    /// Both ends count; a window whose end is not after its start wraps past midnight.
    [[nodiscard]] static bool IsTimeBetweenTwoTimes(QTime timeToCheck, QTime start, QTime end);

    /// A push says that a game, a team or a chat has changed. The team screens follow it while they show; home and
    /// the chat are refreshed before it is raised.
    [[nodiscard]] static Engine::Event<>& PushedEvent();

    // The push service's messages.
    Q_INVOKABLE void RegisterPushId(const QString& pushId);
    Q_INVOKABLE void NotificationEvent(const QString& notificationGroup);

protected:
    /// The splash screen has started the host by the time this starts.
    Turn GetTurn() const override { return Turn::Late; }
    void Awake() override;
    void Start() override;

private:
    static void RegisterForPushNotifications();
};

} // namespace Vorlex
