#pragma once

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/time/TimedCall.h"

#include <vector>

namespace Framewell {

/// A behaviour that can call its own methods later, and cancel those calls by naming the method.
class BehaviourBase : public Engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    template <class Self>
    void Invoke(void (Self::*callback)(), Engine::Seconds delay)
    {
        Keep(Method(callback), Engine::TimedCall::After(delay, {this, Method(callback)}));
    }

    template <class Self>
    void InvokeRepeating(void (Self::*callback)(), Engine::Seconds delay, Engine::Seconds repeatRate)
    {
        Keep(Method(callback), Engine::TimedCall::Repeating(delay, repeatRate, {this, Method(callback)}));
    }

    /// Cancels every pending and repeating call of the method.
    template <class Self>
    void CancelInvoke(void (Self::*callback)())
    {
        Cancel(Method(callback));
    }

private:
    using AnyMethod = void (BehaviourBase::*)();

    struct Pending {
        AnyMethod method;
        Engine::TimedCall call;
    };

    template <class Self>
    static AnyMethod Method(void (Self::*callback)())
    {
        return static_cast<AnyMethod>(callback);
    }

    void Keep(AnyMethod method, Engine::TimedCall call);
    void Cancel(AnyMethod method);

    std::vector<Pending> m_pending;
};

} // namespace Framewell
