#pragma once

#include "framework/transitions/CustomActivator.h"
#include "platform/engine/scene/Scene.h"

namespace Framewell::SceneObjectExtensions {

/// Shows or hides an object through its CustomActivator, or at once when it has none. A show starts with the object
/// active, and a hide ends with it inactive.
void CustomActivate(QQuickItem* object, bool activate, CustomActivator::Delay delay = {},
                    Engine::Callback<> callback = {});

/// Whether the object's CustomActivator counts it as shown; without one, whether it is active.
[[nodiscard]] bool IsActivated(QQuickItem* object);

/// The object's behaviour of type T, added first when it has none.
template <class T>
T* GetAddComponent(QQuickItem* object)
{
    T* component = Engine::GetComponent<T>(object);
    return component ? component : Engine::AddComponent<T>(object);
}

} // namespace Framewell::SceneObjectExtensions
