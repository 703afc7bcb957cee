#pragma once

#include "platform/engine/scene/Behaviour.h"
#include "platform/native/Store.h"

#include <map>
#include <optional>
#include <vector>

namespace Vorlex {

/// Billing through the app store's plug-in: the products and their SKUs in each store, the store's prices, the
/// purchases it reports and their consumption. What a purchase means is the subclass's.
class IABManager : public Engine::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QString publicKey MEMBER m_publicKey)

public:
    using Purchase = Platform::Store::Purchase;
    using ProductDetails = Platform::Store::ProductDetails;

    /// One product that the store sells, under the app's SKU, which is the product's name.
    class IABProduct {
    public:
        IABProduct(QString productID, bool consumable);

        /// The first SKU given for a store is the one kept.
        void SetStoreSKU(const QString& storeName, const QString& storeSKU);
        void MapSelf(Platform::Store& store) const;
        [[nodiscard]] bool IsProduct(const QString& sku) const { return sku == m_productID; }
        [[nodiscard]] bool IsConsumable() const { return m_consumable; }
        [[nodiscard]] const QString& GetProductID() const { return m_productID; }
        [[nodiscard]] const std::map<QString, QString>& GetStoreSKUs() const { return m_storeSKUs; }

    private:
        bool m_consumable;
        QString m_productID;
        std::map<QString, QString> m_storeSKUs;
    };

    /// Starts billing, unless it has started. Called for every catalogue that is read.
    void Init();
    void DeInit() { UnRegisterEvents(); }

    [[nodiscard]] bool IsInited() const { return m_isInited; }
    [[nodiscard]] const std::vector<ProductDetails>& GetStoreDefinedProducts() const { return m_storeDefinedProducts; }

    /// The price as its label shows it; empty while the store has not told it.
    [[nodiscard]] QString GetStorePrice(const QString& sku) const;
    /// The ISO code of the price's currency, when the store lists exactly this SKU.
    [[nodiscard]] std::optional<QString> GetStoreCurrency(const QString& sku) const;
    /// 0 while the store has not told the price.
    [[nodiscard]] float GetStoreValue(const QString& sku) const;

    void ConsumeProduct(const Purchase& purchase);
    /// The receipt that the game server checks: the store's purchase data and its signature, in Base64 JSON.
    [[nodiscard]] static QString GetVerificationString(const Purchase& purchase);
    void PurchaseProduct(const QString& sku);

protected:
    void Start() override;
    void OnDestroy() override { UnRegisterEvents(); }

    virtual void SetProducts() = 0;
    virtual void BillingNotSupportedEvent(const QString& error) = 0;
    virtual void QueryInventoryFailedEvent(const QString& error) = 0;
    virtual void PurchaseSucceededEvent(const Purchase& purchase) = 0;
    virtual void PurchaseFailedEvent(int errorCode, const QString& errorMessage) = 0;
    virtual void ConsumePurchaseSucceededEvent(const Purchase& purchase) = 0;
    virtual void ConsumePurchaseFailedEvent(const QString& error) = 0;
    virtual void BillingSupported() = 0;

    /// Recovers what was paid and never consumed: such a purchase is handled as if it were new.
    virtual void OwnedPurchaseFound(const Purchase& purchase) { PurchaseSucceededEvent(purchase); }

    /// The store's details of a SKU, also when the store lists it with its foreign-id suffix.
    [[nodiscard]] const ProductDetails* GetStoreDefinedProduct(const QString& sku) const;
    [[nodiscard]] bool IsConsumableProduct(const QString& sku) const;
    [[nodiscard]] static Platform::Store* Plugin() { return Platform::Store::Find(); }

    std::vector<IABProduct> m_products;
    std::vector<ProductDetails> m_storeDefinedProducts;
    bool m_isInited = false;

private:
    void RegisterEvents();
    void UnRegisterEvents();
    void SetOptions();
    void MapSKUs();
    void OnBillingSupported();
    void OnBillingNotSupported(const QString& error);
    void OnQueryInventorySucceeded(const Platform::Store::Inventory& inventory);
    void OnQueryInventoryFailed(const QString& error);

    QString m_publicKey;
    Platform::Store::Options m_options;
    bool m_isRegistered = false;
};

} // namespace Vorlex
