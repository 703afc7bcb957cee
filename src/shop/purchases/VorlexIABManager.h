#pragma once

#include "gameserver/api/commerce/ShopRoles.h"
#include "platform/engine/Callback.h"
#include "shop/purchases/IABManager.h"

namespace Vorlex {

/// The game's billing: the catalogue's real-money products are the store's, and the game server decides whether a
/// store purchase counts before it is consumed.
class VorlexIABManager : public Vorlex::IABManager, public Vantorra::StoreBilling {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The manager of the scene; null when it has none.
    [[nodiscard]] static VorlexIABManager* instance();

    using IABManager::PurchaseProduct;

    /// Buys the product of that name in the store; `purchaseSuccess` hears the result once.
    void PurchaseProduct(const QString& sku, const Engine::Callback<bool>& purchaseSuccess);
    [[nodiscard]] bool IsProductAvailableInStore(const QString& sku) const;

    // The game-server client's view of billing.
    void Init() override { IABManager::Init(); }
    [[nodiscard]] std::optional<QString> GetStoreCurrency(const QString& productName) const override
    {
        return IABManager::GetStoreCurrency(productName);
    }
    [[nodiscard]] float GetStoreValue(const QString& productName) const override
    {
        return IABManager::GetStoreValue(productName);
    }

    /// The store SKU of a product, by the store's name.
    [[nodiscard]] static QString StoreSkuOf(const QString& productName, bool isAmazon);

    [[nodiscard]] const QStringList& productIds() const { return m_productIds; }

protected:
    void Awake() override;
    void OnDestroy() override;

    void SetProducts() override;
    void BillingNotSupportedEvent(const QString& error) override;
    void QueryInventoryFailedEvent(const QString& error) override;
    void PurchaseSucceededEvent(const Purchase& purchase) override;
    void PurchaseFailedEvent(int errorCode, const QString& errorMessage) override;
    void ConsumePurchaseSucceededEvent(const Purchase& purchase) override;
    void ConsumePurchaseFailedEvent(const QString& error) override;
    void BillingSupported() override;
    void OwnedPurchaseFound(const Purchase& purchase) override;

private:
    /// Has the server check the purchase. Only the purchase that was asked for answers the waiting callback.
    void Verify(const Purchase& purchase, bool answersPending);
    void Answer(bool success);

    QStringList m_productIds;
    Engine::Callback<bool> m_purchaseSuccessCallback;
    QString m_pendingSku;
};

} // namespace Vorlex
