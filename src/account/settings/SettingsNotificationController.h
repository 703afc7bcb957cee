#pragma once

#include "framework/navigation/ScreenController.h"
#include "platform/engine/controls/Toggle.h"

namespace Vorlex {

/// The switches for notifications and for the vibration and sound of pushes. The push service keeps all three.
class SettingsNotificationController : public Framewell::ScreenController,
                                       public Engine::Role<SettingsNotificationController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Toggle* notificationsToggle MEMBER m_notificationsToggle)
    Q_PROPERTY(Engine::Toggle* notificationsVibrateToggle MEMBER m_notificationsVibrateToggle)
    Q_PROPERTY(Engine::Toggle* notificationsSoundToggle MEMBER m_notificationsSoundToggle)

public:
    static void Open() { Get().PushScreen(); }

    [[nodiscard]] static bool IsNotificationsEnabled();
    [[nodiscard]] static bool IsNotificationsVibrateEnabled();
    [[nodiscard]] static bool IsNotificationsSoundEnabled();
    /// Also switches the reminders to come back, first.
    static void SetNotificationsEnabled(bool enabled);
    static void SetNotificationsVibrateEnabled(bool enabled);
    static void SetNotificationsSoundEnabled(bool enabled);

protected:
    void Awake() override;
    void OnWillShow() override;

private:
    Engine::Toggle* m_notificationsToggle = nullptr;
    Engine::Toggle* m_notificationsVibrateToggle = nullptr;
    Engine::Toggle* m_notificationsSoundToggle = nullptr;
};

} // namespace Vorlex
