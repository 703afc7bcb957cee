/*
 * Shows or hides a shop row depending on whether the configuration reports its feature as
 * unlocked. UpdateState decides, and finds or makes the row only while the feature is locked. A
 * purchase on the row's button comes back through ProductPurchased, which runs UpdateState again.
 */
#include "shop/store/FloatingStoreCellToggler.h"

#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "platform/engine/scene/Scene.h"
#include "shop/store/ShopCellController.h"

namespace Vorlex {

using Vantorra::GameConfigurationMethods;

void FloatingStoreCellToggler::SetFeatureName(const QString& name)
{
    m_feature = Vantorra::GameFeatureNamed(name).value_or(Vantorra::GameFeature::Unknown);
}

bool FloatingStoreCellToggler::IsLocked() const
{
    return !GameConfigurationMethods::IsFeatureUnlocked(m_feature);
}

void FloatingStoreCellToggler::SetForceHide(bool isHidden)
{
    m_forceHidden = isHidden;
    // Without a row yet, only the flag is kept, and UpdateState applies it once it has made one.
    if (m_cellController)
        ShowRow(!isHidden && IsLocked());
}

void FloatingStoreCellToggler::UpdateState()
{
    if (!IsLocked()) {
        if (m_cellController)
            ShowRow(false);
        return;
    }
    EnsureShopCell();
    m_cellController->SetAsFloating();
    m_cellController->SetCell(m_feature);
    ShowRow(!m_forceHidden);
}

void FloatingStoreCellToggler::EnsureShopCell()
{
    // The early return also keeps the purchase subscription below to one per row.
    if (m_cellController)
        return;
    m_cellController = Engine::GetComponentInChildren<ShopCellController>(Item());
    if (!m_cellController) {
        QQuickItem* row = Engine::Instantiate(m_shopCellTemplate, Item());
        row->setScale(1);
        row->setWidth(Item()->width());
        m_cellController = Engine::GetComponent<ShopCellController>(row);
    }
    m_cellController->buyButton()->productPurchased.Subscribe(this, &FloatingStoreCellToggler::ProductPurchased);
}

void FloatingStoreCellToggler::ProductPurchased(const BuyButtonController::ProductPtr& /*product*/)
{
    // The row is brought up to date first, so listeners to the event find it already settled.
    UpdateState();
    OnFeatureUnlocked.Raise(m_feature);
}

void FloatingStoreCellToggler::ShowRow(bool isShown)
{
    Engine::SetActive(m_cellController->Item(), isShown);
    Engine::SetActive(Item(), isShown);
}

} // namespace Vorlex
