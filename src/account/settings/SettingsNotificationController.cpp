/*
 * Connects three toggles to the push service. Awake subscribes the static setters once, and
 * OnWillShow reads the current values back through the static getters. The screen keeps no copy,
 * so the service's answer decides what is shown.
 */
#include "account/settings/SettingsNotificationController.h"

#include "account/notifications/NotificationManager.h"
#include "platform/native/Push.h"

namespace Vorlex {

using Platform::Push;

void SettingsNotificationController::Awake()
{
    ScreenController::Awake();
    // The setters are static and use no screen state; the screen is passed only as the subscriber.
    m_notificationsToggle->OnValueChanged.Subscribe(this, &SetNotificationsEnabled);
    m_notificationsVibrateToggle->OnValueChanged.Subscribe(this, &SetNotificationsVibrateEnabled);
    m_notificationsSoundToggle->OnValueChanged.Subscribe(this, &SetNotificationsSoundEnabled);
}

void SettingsNotificationController::OnWillShow()
{
    // Setting the toggles without notice keeps a mere showing from writing the values back to the
    // service.
    m_notificationsToggle->SetOnWithoutNotify(IsNotificationsEnabled());
    m_notificationsVibrateToggle->SetOnWithoutNotify(IsNotificationsVibrateEnabled());
    m_notificationsSoundToggle->SetOnWithoutNotify(IsNotificationsSoundEnabled());
}

bool SettingsNotificationController::IsNotificationsEnabled()
{
    return Push::Get().isPushEnabled();
}

bool SettingsNotificationController::IsNotificationsVibrateEnabled()
{
    return Push::Get().isPushVibrateEnabled();
}

bool SettingsNotificationController::IsNotificationsSoundEnabled()
{
    return Push::Get().isPushSoundEnabled();
}

// Both places get the same value, so change them together; calling the push service directly would
// leave the notification manager with the old choice. The vibration and sound setters touch the
// push service alone.
void SettingsNotificationController::SetNotificationsEnabled(bool enabled)
{
    NotificationManager::SetHasEnabledNotifications(enabled);
    Push::Get().setPushEnabled(enabled);
}

void SettingsNotificationController::SetNotificationsVibrateEnabled(bool enabled)
{
    Push::Get().setPushVibrateEnabled(enabled);
}

void SettingsNotificationController::SetNotificationsSoundEnabled(bool enabled)
{
    Push::Get().setPushSoundEnabled(enabled);
}

} // namespace Vorlex
