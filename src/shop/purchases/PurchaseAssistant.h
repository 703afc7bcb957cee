#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Role.h"

#include <QString>

namespace Vorlex {

/// The queue of purchases.
// TODO: queue the orders and buy them.
class PurchaseAssistant : public Engine::Role<PurchaseAssistant> {
public:
    bool AddPurchaseOrder(const QString& /*productName*/, const Engine::Callback<bool>& /*callback*/) { return false; }
    void TryPurchase() { }
};

} // namespace Vorlex
