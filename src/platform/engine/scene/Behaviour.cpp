/*
 * Ties a behaviour to its parent item and leaves its calls to Lifecycle, which it joins once its
 * QML properties are set.
 */
#include "platform/engine/scene/Behaviour.h"

#include "platform/engine/scene/Lifecycle.h"

namespace Engine {

QQuickItem* Behaviour::Item() const
{
    return qobject_cast<QQuickItem*>(parent());
}

void Behaviour::SetEnabled(bool isEnabled)
{
    m_isEnabled = isEnabled;
    // Has no effect before Awake, so an initial `enabled: false` merely sets the flag.
    Lifecycle::FollowActivity(*this);
}

bool Behaviour::IsActiveAndEnabled() const
{
    return m_isEnabled && Item() && Item()->isVisible();
}

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    if (!Item()->isVisible())
        return {};
    return Routine::Start(std::move(routine), this);
}

void Behaviour::StopAllRoutines()
{
    Routine::StopAll(this);
}

void Behaviour::componentComplete()
{
    Lifecycle::Register(*this);
}

} // namespace Engine
