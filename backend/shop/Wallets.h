#pragma once

#include "backend/core/Time.h"
#include "backend/core/Types.h"
#include "backend/shop/Money.h"

/// Each player's coins, ink and chips. Any other currency throws `ApiError`.
namespace Backend::Wallets {

struct Wallet {
    std::int64_t amount = 0;
    Time lastRefill;
};

/// With the chips that the hours since the last refill have brought.
[[nodiscard]] Wallet Read(World& world, UserId user, Currency currency);

/// How much more ink the player's bottle holds.
[[nodiscard]] std::int64_t RoomForInk(World& world, UserId user);

/// Ink that the bottle cannot hold is lost.
void Credit(World& world, UserId user, Money money);

/// Throws `ApiError` when the wallet holds less.
void Debit(World& world, UserId user, Money money);

} // namespace Backend::Wallets
