#pragma once

#include "platform/engine/Role.h"

#include <QString>

#include <optional>

namespace Vantorra {

/// The store's billing, as far as the game-server client needs it.
class StoreBilling : public Engine::Role<StoreBilling> {
public:
    /// There is a catalogue. Called for every catalogue that is taken; billing starts with the first.
    virtual void Init() = 0;

    /// The ISO currency code; none for a product that the store does not know.
    [[nodiscard]] virtual std::optional<QString> GetStoreCurrency(const QString& productName) const = 0;
    /// The price in that currency; 0 for a product that the store does not know.
    [[nodiscard]] virtual float GetStoreValue(const QString& productName) const = 0;
};

/// The shop's queue of purchase orders.
class PurchaseOrders : public Engine::Role<PurchaseOrders> {
public:
    /// What the front order is for; none while the queue is empty.
    [[nodiscard]] virtual std::optional<QString> NextProductName() const = 0;
};

} // namespace Vantorra
