#pragma once

#include "platform/engine/Role.h"

namespace Framewell {

/// The shop's queue of orders, as the offer popups see it.
class PurchaseQueue : public Engine::Role<PurchaseQueue> {
public:
    /// Drops the order that led to an offer which the player has turned down.
    virtual void RemoveLastPurchaseOrderMade() = 0;

    /// The same, where there may be no shop.
    static void DropLastOrder()
    {
        if (PurchaseQueue* queue = Find())
            queue->RemoveLastPurchaseOrderMade();
    }
};

} // namespace Framewell
