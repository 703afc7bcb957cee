#pragma once

#include "platform/engine/Role.h"

namespace Platform {

/// Watches for phone calls. It sends the messages "CallStateRinging", "CallStateOffhook" and "CallStateIdle" to the
/// scene object named kReceiver.
class PhoneState : public Engine::Role<PhoneState> {
public:
    static constexpr auto kReceiver = "IncomingCallManager";

    /// Whether a call came in since the last reset.
    [[nodiscard]] virtual bool IsCallState() const = 0;
    virtual void ResetCallState() = 0;
};

} // namespace Platform
