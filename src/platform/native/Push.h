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
};

} // namespace Platform
