#pragma once

#include "connector/commerce/CommerceProduct.h"
#include "framework/offers/CellScript.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"

#include <memory>
#include <optional>

namespace Vorlex {

/// The cell of an offer popup that sells one product: what it grants, its price and a buy button. The product is the
/// one that the cell's configuration is named after.
class ProductCellScript : public Framewell::CellScript {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* description1 MEMBER m_description1)
    Q_PROPERTY(Engine::Label* priceLabel MEMBER m_priceLabel)
    Q_PROPERTY(Engine::Button* buyButton MEMBER m_buyButton)

public:
    void Initialize(const Framewell::CellConfig& config) override;

    Q_INVOKABLE void BuyProduct();
    void PurchaseDone(bool successful);

    [[nodiscard]] const std::shared_ptr<TessaroConnector::CommerceProduct>& product() const { return m_product; }

protected:
    /// The first description, with the amount that the product grants.
    void ShowDescription(const Framewell::CellConfig& config);

    Engine::Label* m_description1 = nullptr;
    Engine::Label* m_priceLabel = nullptr;
    Engine::Button* m_buyButton = nullptr;
    std::optional<Framewell::CellConfig> m_prodConfig;
    std::shared_ptr<TessaroConnector::CommerceProduct> m_product;
};

/// The same with an icon, a second line and the amount, for a product of an upgrade chain: it offers the level after
/// the highest that the player owns.
class ProductCellDetailedScript : public Vorlex::ProductCellScript {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Picture* icon MEMBER m_icon)
    Q_PROPERTY(Engine::Label* amount MEMBER m_amount)
    Q_PROPERTY(Engine::Label* description2 MEMBER m_description2)

public:
    void Initialize(const Framewell::CellConfig& config) override;

    /// The level of the chain that is on offer, and whether it can still be bought.
    struct ChainLevel {
        QString name;
        bool canBuy = true;
    };
    [[nodiscard]] static ChainLevel LevelOnOffer(const QString& name);

private:
    Engine::Picture* m_icon = nullptr;
    Engine::Label* m_amount = nullptr;
    Engine::Label* m_description2 = nullptr;
};

} // namespace Vorlex
