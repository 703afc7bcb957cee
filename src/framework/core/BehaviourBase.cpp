/*
 * Keeps the delayed calls of a behaviour, each beside its method, so that they can be cancelled by
 * method.
 */
#include "framework/core/BehaviourBase.h"

namespace Framewell {

void BehaviourBase::Keep(AnyMethod method, Engine::TimedCall call)
{
    // Cancel leaves its entries behind; they are dropped here.
    std::erase_if(m_pending, [](const Pending& pending) { return !pending.call.IsPending(); });
    m_pending.push_back({method, std::move(call)});
}

void BehaviourBase::Cancel(AnyMethod method)
{
    for (Pending& pending : m_pending) {
        if (pending.method == method)
            pending.call.Cancel();
    }
}

} // namespace Framewell
