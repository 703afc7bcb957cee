#pragma once

#include "gameserver/model/configuration/GameFeature.h"
#include "platform/engine/Event.h"
#include "platform/engine/scene/Behaviour.h"
#include "shop/store/BuyButtonController.h"

#include <QQmlComponent>

namespace Vorlex {

class ShopCellController;

/// Shows the shop row of its feature over a screen for as long as the player does not own the feature. The row is the
/// one among its children, else one made from the template; the toggler's item shows exactly while the row does.
class FloatingStoreCellToggler : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* shopCellTemplate MEMBER m_shopCellTemplate)
    Q_PROPERTY(QString featureName READ FeatureName WRITE SetFeatureName)

public:
    void OnWillShow() { UpdateState(); }
    void SetForceHide(bool isHidden);
    [[nodiscard]] bool IsLocked() const;

    void UpdateState();
    void EnsureShopCell();
    void ProductPurchased(const BuyButtonController::ProductPtr& product);

    /// Raised after the row has sold the feature, for the screens around it.
    Engine::Event<Vantorra::GameFeature> OnFeatureUnlocked;

    [[nodiscard]] ShopCellController* cellController() const { return m_cellController; }

private:
    [[nodiscard]] QString FeatureName() const { return Vantorra::ToString(m_feature); }
    void SetFeatureName(const QString& name);
    void ShowRow(bool isShown);

    QQmlComponent* m_shopCellTemplate = nullptr;
    Vantorra::GameFeature m_feature = Vantorra::GameFeature::Unknown;
    ShopCellController* m_cellController = nullptr;
    bool m_forceHidden = false;
};

} // namespace Vorlex
