/*
 * Fills a tile with its level and either the feature's icon or the lock picture.
 */
#include "shop/wallet/RewardTileController.h"

#include "framework/localization/LocalizationManager.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

void RewardTileController::SetRewardCellData(const Vantorra::FeatureInfo& feature, int level, bool locked)
{
    if (locked) {
        // The lock goes on the tile's own picture, so the separate icon is switched off.
        if (auto* tile = qobject_cast<Engine::Picture*>(Item()))
            tile->SetSource(m_lockedSprite);
        Engine::SetActive(m_icon, false);
    } else {
        m_icon->SetSource(feature.icon.value_or(QString()));
    }
    m_level->SetText(Framewell::LocalizationManager::Integer(level));
}

} // namespace Vorlex
