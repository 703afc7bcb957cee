/*
 * Declares two sellers for the shop: a buy button that keeps its product, price and wait state
 * between calls, and a coin pack cell that reports to a callback. Both order by product name and
 * get the result later as a bool. Their labels and pictures come from QML properties, which must
 * be set before a product is shown.
 */
#pragma once

#include "connector/commerce/CommerceProduct.h"
#include "connector/commerce/CommerceWallet.h"
#include "platform/engine/Event.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"
#include "platform/engine/scene/Behaviour.h"

#include <memory>
#include <optional>

namespace Vorlex {

/// The buy button of one product: its price, or owned, free or full. It buys through the purchase queue and tells of
/// every purchase that succeeded.
class BuyButtonController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* priceText MEMBER m_priceText)
    Q_PROPERTY(Engine::Label* purchasedText MEMBER m_purchasedText)
    Q_PROPERTY(Engine::Picture* priceImage MEMBER m_priceImage)
    Q_PROPERTY(QString coinSprite MEMBER m_coinSprite)
    Q_PROPERTY(QString inkSprite MEMBER m_inkSprite)
    Q_PROPERTY(qreal disabledAlpha MEMBER m_disabledAlpha)

public:
    using ProductPtr = std::shared_ptr<TessaroConnector::CommerceProduct>;

    /// With the product that was bought.
    Engine::Event<ProductPtr> productPurchased;

    // With waitForInkWallet, productPurchased is held back until an ink refresh after the success.
    // With canBuyMultiple, an owned product still shows its price and can be bought. A null
    // product leaves the display as it was.
    void SetToProduct(const ProductPtr& product, bool available, bool waitForInkWallet, bool canBuyMultiple);
    void SetToCommercePrice(const TessaroConnector::CommercePrice& price);
    void SetToPrice(qint64 amount, int currencyId);

    void SetPurchased();
    void SetFree();
    void SetFull();
    void SetAvailable(bool available);

    Q_INVOKABLE void BuyProduct();
    // Ignores its argument and buys the button's own product.
    void RefillInkDone(const ProductPtr& /*product*/) { BuyProduct(); }
    void ProductPurchase(bool successful);
    void InkWalletUpdated(const std::shared_ptr<TessaroConnector::CommerceWallet>& wallet);
    void RemoveInkWalletEvent();

    [[nodiscard]] Engine::Button* GetButton() const { return m_button; }
    [[nodiscard]] static QString GetIAPCost(const QString& sku);

    [[nodiscard]] const ProductPtr& product() const { return m_product; }

protected:
    void Awake() override;

private:
    void ShowState(const QString& key);
    void ShowIcon(int currency);

    Engine::Label* m_priceText = nullptr;
    Engine::Label* m_purchasedText = nullptr;
    Engine::Picture* m_priceImage = nullptr;
    QString m_coinSprite;
    QString m_inkSprite;
    // Opacity of the button while it cannot be pressed; otherwise it is 1.
    qreal m_disabledAlpha = 0.5;
    // Found in Awake; null when the item is not a button.
    Engine::Button* m_button = nullptr;

    ProductPtr m_product;
    // Empty until SetToCommercePrice has run, and again after SetFree.
    std::optional<TessaroConnector::CommercePrice> m_price;
    bool m_waitForInkWallet = false;
    // The result of the latest purchase, kept for the wallet refresh that comes after it.
    bool m_purchaseSuccessful = false;
};

/// A cell that sells one coin pack.
class CoinPackController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Picture* image MEMBER m_image)
    Q_PROPERTY(Engine::Label* amount MEMBER m_amount)
    Q_PROPERTY(Engine::Label* title MEMBER m_title)
    Q_PROPERTY(Engine::Label* description MEMBER m_description)
    Q_PROPERTY(Engine::Label* buttonText MEMBER m_buttonText)

public:
    // Replaces the product and callback held so far; the callback hears the result of a later
    // BuyCoinPack. The product may be null, and BuyCoinPack then orders nothing.
    void CreateCoinPackMobile(const QString& title, const QString& description, const QString& button,
                              const QString& sprite, const BuyButtonController::ProductPtr& product,
                              const Engine::Callback<bool>& callback);
    Q_INVOKABLE void BuyCoinPack();
    void PurchaseDone(bool successful);

private:
    Engine::Picture* m_image = nullptr;
    Engine::Label* m_amount = nullptr;
    Engine::Label* m_title = nullptr;
    Engine::Label* m_description = nullptr;
    Engine::Label* m_buttonText = nullptr;
    BuyButtonController::ProductPtr m_product;
    Engine::Callback<bool> m_callback;
};

} // namespace Vorlex
