#pragma once

#include "framework/offers/PurchaseQueue.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/commerce/ShopRoles.h"
#include "platform/engine/Callback.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace Vorlex {

class PurchaseAssistant;

/// One product that the player has asked for, waiting for its turn or for the currency to pay with.
class PurchaseOrder : public QObject {
    Q_OBJECT

public:
    using Chain = std::vector<Engine::Callback<bool>>;

    PurchaseOrder(PurchaseAssistant& assistant, QString name, Chain success);

    [[nodiscard]] const QString& productName() const { return m_productName; }
    /// The catalogue's own product, or null when the catalogue has none of that name.
    [[nodiscard]] const Vantorra::CommerceMethods::ProductPtr& product() const { return m_product; }

    /// Pays for the product, or opens the offers of the currency that is missing.
    void Buy();
    /// Starts the next order once the currency that this order granted has arrived.
    void WalletRefreshedEvent(const Vantorra::CommerceMethods::WalletPtr& wallet);

private:
    [[nodiscard]] Engine::Callback<bool> Result();

    PurchaseAssistant& m_assistant;
    QString m_productName;
    Vantorra::CommerceMethods::ProductPtr m_product;
    Chain m_purchaseSuccess;
};

/// The one queue of purchases: the newest order comes first and is bought next, one at a time. Any failure empties it.
class PurchaseAssistant : public QObject, public Framewell::PurchaseQueue, public Vantorra::PurchaseOrders {
    Q_OBJECT

public:
    using OrderPtr = std::shared_ptr<PurchaseOrder>;

    /// False, and nothing queued, while an order for that product is queued; the queue is then tried again.
    bool AddPurchaseOrder(const QString& productName, const Engine::Callback<bool>& purchaseSuccess);
    void TryPurchase();

    /// The front order, or null.
    [[nodiscard]] OrderPtr GetNextPurchaseOrder() const;
    void RemoveLastPurchaseOrderMade() override;
    void RemovePurchaseOrder(const PurchaseOrder* order);
    [[nodiscard]] bool ContainsProductWithName(const QString& productName) const;
    /// The last link of every order's chain.
    void PurchaseDone(bool success);
    void ClearOrders() { m_orders.clear(); }
    void PrintOrders() const;

    [[nodiscard]] std::optional<QString> NextProductName() const override;
    [[nodiscard]] bool IsPurchasing() const { return m_isPurchasing; }
    [[nodiscard]] const std::vector<OrderPtr>& Orders() const { return m_orders; }

private:
    friend class PurchaseOrder;

    /// The order stops waiting without a result: it cannot be paid, or it has nothing to buy.
    void Halt() { m_isPurchasing = false; }
    [[nodiscard]] OrderPtr Holder(const PurchaseOrder* order) const;

    std::vector<OrderPtr> m_orders;
    /// Orders that wait for the wallet that they granted, also once they have left the queue.
    std::vector<OrderPtr> m_listening;
    /// The order whose payment runs; a result removes it and no other.
    std::weak_ptr<PurchaseOrder> m_inFlight;
    bool m_isPurchasing = false;
};

} // namespace Vorlex
