#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Tells whether a phone call came in. Its item is named Platform::PhoneState::kReceiver.
class IncomingCallManager : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    [[nodiscard]] static bool IsCallingState();
    static void ResetCallingState();

    // The phone's messages. Only the ringing is of interest.
    Q_INVOKABLE void CallStateRinging(const QString&) { OnCallStateRinging(); }
    Q_INVOKABLE void CallStateIdle(const QString&) { }
    Q_INVOKABLE void CallStateOffhook(const QString&) { }

    Engine::Callback<> OnCallStateRinging;
};

} // namespace Framewell
