/*
 * Destroys the listed behaviours, and by default the item itself, when the running platform is
 * among the configured names. Awake decides and fixes the list, then destroys at once or after the
 * delay.
 */
#include "framework/adaptation/SelectiveObjectDestroyer.h"

#include "framework/core/AppUtils.h"
#include "platform/engine/scene/Scene.h"

#include <array>

namespace Framewell {
namespace {
// Indexed by the platform's enum value, so the order must follow that enum; at() throws for a
// value beyond the last name.
constexpr std::array kPlatformNames{"Android", "IPhone", "WebPlayer", "Editor"};
}

void SelectiveObjectDestroyer::Awake()
{
    if (!m_platforms.contains(kPlatformNames.at(size_t(AppUtils::Platform()))))
        return;
    m_doomed = {m_componentsToDestroy.begin(), m_componentsToDestroy.end()};
    if (m_delay > 0)
        Invoke(&SelectiveObjectDestroyer::DestroyObjects, Engine::Seconds(m_delay));
    else
        DestroyObjects();
}

void SelectiveObjectDestroyer::DestroyObjects()
{
    for (const auto& component : m_doomed)
        Engine::Destroy(component.data());
    if (m_destroyThisObject)
        Engine::Destroy(Item());
}

} // namespace Framewell
