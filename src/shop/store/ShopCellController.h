#pragma once

#include "gameserver/model/configuration/GameFeature.h"
#include "platform/engine/Event.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"
#include "platform/engine/table/TableCell.h"
#include "shop/store/BuyButtonController.h"

namespace Vorlex {

/// The shop's row of one feature: its texts, icon and colour from its description, a ribbon naming the ink bottle that
/// it needs, and its buy button. The generic upgrade rows sell the next upgrade of their chain.
class ShopCellController : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* cellBackground MEMBER m_cellBackground)
    Q_PROPERTY(QString normalCellBG MEMBER m_normalCellBG)
    Q_PROPERTY(QString bottomCellBG MEMBER m_bottomCellBG)
    Q_PROPERTY(Engine::Label* titleText MEMBER m_titleText)
    Q_PROPERTY(Engine::Label* subtitleText MEMBER m_subtitleText)
    Q_PROPERTY(Engine::Label* descriptionText MEMBER m_descriptionText)
    Q_PROPERTY(Engine::Picture* iconImage MEMBER m_iconImage)
    Q_PROPERTY(QQuickItem* colorBackground MEMBER m_colorBackground)
    Q_PROPERTY(Vorlex::BuyButtonController* buyButton MEMBER m_buyButton)
    Q_PROPERTY(QQuickItem* unlockRibbon MEMBER m_unlockRibbon)
    Q_PROPERTY(Engine::Label* unlockRibbonText MEMBER m_unlockRibbonText)

public:
    static constexpr qreal heightColorBGBottom = 310.0;
    static constexpr qreal heightColorBGNormal = 330.0;

    /// With the feature of the row, when its buy button is pressed.
    Engine::Event<Vantorra::GameFeature> buyButtonEvent;

    void SetCell(Vantorra::GameFeature feature);
    /// Offers exactly the ink that is missing.
    void SetCellToInkRefill(int missingInk);

    void SetAsNormal();
    void SetAsBottom();
    void SetAsFloating();

    void BuyButtonPressed();
    void RemoveInkWalletEvent();
    void OnRemoveClicked() { }

    [[nodiscard]] BuyButtonController* buyButton() const { return m_buyButton; }
    [[nodiscard]] Vantorra::GameFeature feature() const { return m_feature; }

protected:
    void Start() override;

private:
    /// The feature that the row sells, and fills the texts that depend on it.
    Vantorra::GameFeature SoldFeature(Vantorra::GameFeature feature);
    void ShowRibbon(Vantorra::GameFeature sold, const BuyButtonController::ProductPtr& product);
    void BindButton(Vantorra::GameFeature sold, const BuyButtonController::ProductPtr& product);
    void SetColorBackgroundHeight(qreal height);

    QQuickItem* m_cellBackground = nullptr;
    QString m_normalCellBG;
    QString m_bottomCellBG;
    Engine::Label* m_titleText = nullptr;
    Engine::Label* m_subtitleText = nullptr;
    Engine::Label* m_descriptionText = nullptr;
    Engine::Picture* m_iconImage = nullptr;
    QQuickItem* m_colorBackground = nullptr;
    BuyButtonController* m_buyButton = nullptr;
    QQuickItem* m_unlockRibbon = nullptr;
    Engine::Label* m_unlockRibbonText = nullptr;

    Vantorra::GameFeature m_feature = Vantorra::GameFeature::Unknown;
};

} // namespace Vorlex
