#pragma once

#include "platform/engine/Role.h"

namespace Platform {

/// The device's push service. It sends the messages "RegisterPushId" with the device's push id, and
/// "NotificationEvent" with the group of each push, to the scene object named kReceiver.
class Push : public Engine::Role<Push> {
public:
    static constexpr auto kReceiver = "NotificationManager";

    /// Starts the service; once a run.
    virtual void GCMNotificationManager() = 0;
    virtual void Register() = 0;

    // The player's choices for arriving pushes, which the service keeps.
    [[nodiscard]] virtual bool isPushEnabled() const = 0;
    virtual void setPushEnabled(bool enabled) = 0;
    [[nodiscard]] virtual bool isPushVibrateEnabled() const = 0;
    virtual void setPushVibrateEnabled(bool enabled) = 0;
    [[nodiscard]] virtual bool isPushSoundEnabled() const = 0;
    virtual void setPushSoundEnabled(bool enabled) = 0;
};

} // namespace Platform
