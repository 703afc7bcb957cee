/*
 * Starts a tween as the transition under way and wraps the caller's callback, so that the object's
 * state is up to date before the caller hears of the end.
 */
#include "framework/transitions/CustomActivator.h"

#include "platform/engine/scene/Scene.h"

namespace Framewell {

using namespace Engine;

void Transition::Run(Tween tween, Callback<> callback)
{
    CancelTransition();
    m_tween = tween.OnComplete(std::move(callback));
}

void Transition::Run(Tween tween, bool isShown, Callback<> callback)
{
    const auto finish = [this, isShown, callback] {
        isActive = isShown;
        callback();
    };
    Run(std::move(tween), {this, finish});
}

void CustomActivator::RunHide(Tween tween, Callback<> callback)
{
    // Leaves `isActive` alone here, as OnDisable clears it.
    const auto finish = [this, callback] {
        SetActive(Item(), false);
        callback();
    };
    Run(std::move(tween), {this, finish});
}

} // namespace Framewell
