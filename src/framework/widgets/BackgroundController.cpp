/*
 * Shares one controller through a QPointer that is set by a scene search or by the first Awake,
 * whichever comes first.
 */
#include "framework/widgets/BackgroundController.h"

#include "framework/core/Debug.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/scene/Scene.h"

namespace Framewell {
namespace {
Engine::PerRun<QPointer<BackgroundController>> s_instance;
}

BackgroundController* BackgroundController::Instance()
{
    if (!*s_instance)
        *s_instance = Engine::Scene::FindObjectOfType<BackgroundController>();
    return *s_instance;
}

void BackgroundController::Awake()
{
    Debug::Log("BackgroundController initiating...");
    if (!*s_instance)
        *s_instance = this;
    // Also holds when Instance() found this object before its own Awake ran.
    if (*s_instance == this)
        return;
    Debug::LogWarning("There can be only one BackgroundController! Destroying copy!");
    Engine::Destroy(Item());
}

} // namespace Framewell
