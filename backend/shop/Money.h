#pragma once

#include <cstdint>

namespace Backend {

/// The numbers are those of the wire.
enum class Currency { Coins = 1, RealMoney = 3, Ink = 6, Chips = 8 };

/// An amount in one currency.
struct Money {
    Currency currency = Currency::Coins;
    std::int64_t amount = 0;
};

} // namespace Backend
