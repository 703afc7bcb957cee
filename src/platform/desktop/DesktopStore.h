#pragma once

#include "platform/desktop/DataDirectory.h"
#include "platform/native/Store.h"

#include <QObject>

#include <map>

namespace Platform {

/// An app store that charges nothing: a "Simulated" sheet asks whether to pay, and what is bought is signed with a key
/// of its own, the way the store signs its purchases. A purchase is owned until it is consumed, also across restarts.
class DesktopStore : public Store {
public:
    explicit DesktopStore(const DataDirectory& directory);

    void Init(const Options& options) override;
    void MapSku(const QString& sku, const QString& storeName, const QString& storeSku) override;
    void QueryInventory(const QStringList& skus) override;
    void PurchaseProduct(const QString& sku, const QString& developerPayload) override;
    void ConsumeProduct(const Purchase& purchase) override;

    /// The Base64 of the public half (DER SubjectPublicKeyInfo) of the signing key in that file, which is made on
    /// first use. Empty when the file can be neither read nor written.
    [[nodiscard]] static QString PublicKeyOf(const QString& keyFile);

    /// The PEM file of the signing key, shared by the devices of one backend.
    QString keyFile;

    /// What the store sells, by the SKUs of both stores. Tests change it.
    std::map<QString, ProductDetails> catalogue;

    /// Tests set it for a device on which billing is not supported.
    bool isBillingSupported = true;

private:
    [[nodiscard]] QString StoreSku(const QString& sku) const;
    void Later(std::function<void()> answer);
    void Pay(const QString& sku, const QString& storeSku, const QString& developerPayload);
    struct Owned {
        std::vector<Purchase> purchases;
        /// Every entry of the file was read. A file that was not is set aside before it is replaced.
        bool isWhole = true;
    };

    /// The purchases in the file; an entry of another shape is skipped.
    [[nodiscard]] Owned ReadOwned() const;
    /// False when a file that was not read whole can be neither set aside nor, then, written over.
    [[nodiscard]] bool Keep(const Owned& owned) const;

    QString m_purchasesFile;
    Options m_options;
    std::map<std::pair<QString, QString>, QString> m_skus; ///< By the store and the app's SKU.
    QObject m_owner;
};

} // namespace Platform
