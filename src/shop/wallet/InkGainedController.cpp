/*
 * Resets the counter to 0 and tints its symbol whenever the component is enabled, so a newly owned
 * upgrade shows from the next enabling on.
 */
#include "shop/wallet/InkGainedController.h"

#include "gameserver/api/commerce/CommerceMethods.h"

namespace Vorlex {

using Vantorra::GameFeature;

QColor InkGainedController::GetTileUpgradeSprite() const
{
    switch (Vantorra::CommerceMethods::GetOwnedTileUpgradeFeature()) {
    case GameFeature::TileUpgrade1:
        return m_copperInkSprite;
    case GameFeature::TileUpgrade2:
        return m_silverInkSprite;
    case GameFeature::TileUpgrade3:
        return m_goldInkSprite;
    case GameFeature::TileUpgrade4:
        return m_platinumInkSprite;
    // Owning no tile upgrade, or one without a case here, gives the plain colour.
    default:
        return m_plainInkSprite;
    }
}

void InkGainedController::OnEnable()
{
    if (m_inkCount)
        SetInkGained(0);
    if (m_backgroundImage)
        m_backgroundImage->setProperty("color", GetTileUpgradeSprite());
}

} // namespace Vorlex
