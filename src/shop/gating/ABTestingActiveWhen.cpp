/*
 * Switches scene objects to the state written in their rows, and reads a test's boolean from the
 * server's settings.
 */
#include "shop/gating/ABTestingActiveWhen.h"

#include "gameserver/api/settings/CommonMethods.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

bool ABTestingActiveWhen::IsABTestingEnabledForKey(const QString& key)
{
    const auto value = Vantorra::CommonMethods::GetSettingProperty(ABTestingPlatformKey(key));
    // Case and surrounding spaces don't matter: " TRUE " counts, "1" does not.
    return value && value->trimmed().compare("true", Qt::CaseInsensitive) == 0;
}

void ABTestingActiveWhen::Initialize()
{
    for (const ABTestingObject* row : m_objects) {
        if (row->go)
            Engine::SetActive(row->go, row->isEnabled);
    }
}

} // namespace Vorlex
