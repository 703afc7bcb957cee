/*
 * Shows and hides objects through their CustomActivator, and falls back on the plain active state
 * for those without one.
 */
#include "framework/transitions/SceneObjectExtensions.h"

namespace Framewell::SceneObjectExtensions {

using namespace Engine;

void CustomActivate(QQuickItem* object, bool activate, CustomActivator::Delay delay, Callback<> callback)
{
    const auto switchAndReport = [object, activate, callback] {
        SetActive(object, activate);
        callback();
    };
    auto* activator = GetComponent<CustomActivator>(object);
    if (!activator) {
        switchAndReport();
    } else if (activate) {
        // Has to come before Show: on an inactive object, AnimationActivator, for one, would call
        // back without playing its clip.
        SetActive(object, true);
        activator->Show(delay, callback);
    } else {
        // Deactivation waits for the activator's report, or the object would vanish before its
        // transition is seen.
        activator->Hide(delay, {object, switchAndReport});
    }
}

bool IsActivated(QQuickItem* object)
{
    const auto* activator = GetComponent<CustomActivator>(object);
    return activator ? activator->isActive : IsActive(object);
}

} // namespace Framewell::SceneObjectExtensions
