#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Role.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Platform {

/// The device's app store, through its billing plug-in. Every call answers later, through the events.
class Store : public Engine::Role<Store> {
public:
    static constexpr char kGooglePlay[] = "com.google.play";
    static constexpr char kAmazonAppstore[] = "com.amazon.apps";

    enum class StoreSelection { InstallerThenBestFit };

    struct Options {
        int inventoryTimeoutMilliseconds = 0;
        int discoveryTimeoutMilliseconds = 0;
        bool checkInventory = false;
        StoreSelection selection = StoreSelection::InstallerThenBestFit;
        /// Whether the plug-in checks each purchase's signature on the device, with the store's key.
        bool verifySignatures = false;
        QString storeName; ///< The store whose key `publicKey` is.
        QString publicKey;
        QStringList preferredStores;
        QStringList availableStores;
    };

    /// What the store sells under one SKU.
    struct ProductDetails {
        QString sku;
        QString price;        ///< Formatted, with its currency sign.
        QString priceValue;   ///< The amount alone; may be empty.
        QString currencyCode; ///< ISO 4217; may be empty.
    };

    struct Purchase {
        QString sku; ///< The app's SKU.
        int purchaseState = 0;
        QString developerPayload;
        QString originalJson; ///< As the store signed it.
        QString signature;    ///< Base64.
    };

    struct Inventory {
        std::vector<ProductDetails> products;
        std::vector<Purchase> purchases; ///< Those owned and not consumed.
    };

    virtual void Init(const Options& options) = 0;
    /// The app's SKU `sku` is `storeSku` in the store `storeName`.
    virtual void MapSku(const QString& sku, const QString& storeName, const QString& storeSku) = 0;
    virtual void QueryInventory(const QStringList& skus) = 0;
    virtual void PurchaseProduct(const QString& sku, const QString& developerPayload) = 0;
    virtual void ConsumeProduct(const Purchase& purchase) = 0;

    Engine::Event<> billingSupported;
    Engine::Event<QString> billingNotSupported;
    Engine::Event<Inventory> queryInventorySucceeded;
    Engine::Event<QString> queryInventoryFailed;
    Engine::Event<Purchase> purchaseSucceeded;
    Engine::Event<int, QString> purchaseFailed; ///< With the error code and the message.
    Engine::Event<Purchase> consumePurchaseSucceeded;
    Engine::Event<QString> consumePurchaseFailed;
};

} // namespace Platform
