/*
 * Keeps one balance per player and currency in the database. Credit and Debit both go through Add,
 * which reads the wallet, applies the change and writes it back. Chips grow by the hour without
 * any timer: Read works out what has been earned since the last refill, and the result is stored
 * with the next change.
 */
#include "backend/shop/Wallets.h"

#include "backend/accounts/Users.h"
#include "backend/core/ApiError.h"
#include "backend/core/Saturating.h"
#include "backend/core/World.h"

namespace Backend::Wallets {
namespace {

constexpr std::int64_t kStartingCoins = 50;
constexpr std::int64_t kFullChips = 100;
constexpr std::int64_t kChipsPerRefill = 10;
constexpr std::chrono::hours kRefillInterval{1};

std::int64_t StartingAmount(Currency currency)
{
    switch (currency) {
    case Currency::Coins:
        return kStartingCoins;
    case Currency::Ink:
        return 0;
    case Currency::Chips:
        return kFullChips;
    default:
        throw ApiError(ApiError::kBadRequest, "no wallet holds that currency");
    }
}

Wallet Refilled(Wallet chips, Time now)
{
    // Only whole hours count, and a clock set back earns nothing. With 40 chips and a last refill
    // 3 hours 20 minutes ago, the result is 70 chips, and the refill time moves on by 3 hours, so
    // that the 20 minutes still count towards the next. Chips above the full mark, say 130, are
    // kept but do not grow.
    const std::int64_t refills = std::max<std::int64_t>((now - chips.lastRefill) / kRefillInterval, 0);
    const std::int64_t amount = Saturating::Sum(chips.amount, refills * kChipsPerRefill);
    if (amount < kFullChips)
        return {amount, chips.lastRefill + refills * kRefillInterval};
    // Hours spent full earn nothing: the next refill comes an hour after the chips fall below the mark.
    return {std::max(chips.amount, kFullChips), now};
}

void Add(World& world, UserId user, Currency currency, std::int64_t change)
{
    const Wallet wallet = Read(world, user, currency);
    const std::int64_t amount = Saturating::Sum(wallet.amount, change);
    // Thrown before the write, so a refused debit leaves the wallet as it was. Spending down to
    // exactly 0 is allowed.
    if (amount < 0)
        throw ApiError(ApiError::kInsufficientFunds);
    world.db.Run("REPLACE INTO wallets VALUES (?, ?, ?, ?)",
                 {user, static_cast<int>(currency), amount, ToMillis(wallet.lastRefill)});
}

} // namespace

Wallet Read(World& world, UserId user, Currency currency)
{
    const auto rows = world.db.Run("SELECT amount, refilled FROM wallets WHERE user_id = ? AND currency = ?",
                                   {user, static_cast<int>(currency)});
    // Reading creates no row. A new player is shown the starting amount until the first change
    // stores it.
    if (rows.empty())
        return {StartingAmount(currency), world.now};
    const Wallet stored{rows.front().Number(0), FromMillis(rows.front().Number(1))};
    return currency == Currency::Chips ? Refilled(stored, world.now) : stored;
}

std::int64_t RoomForInk(World& world, UserId user)
{
    const int capacity = world.catalogue.BottleCapacity(Users::Get(world, user));
    // A bottle that holds more than its capacity has no room, rather than a negative one.
    return std::max<std::int64_t>(capacity - Read(world, user, Currency::Ink).amount, 0);
}

void Credit(World& world, UserId user, Money money)
{
    // Ink beyond the bottle's capacity is lost.
    if (money.currency == Currency::Ink)
        money.amount = std::min(money.amount, RoomForInk(world, user));
    Add(world, user, money.currency, money.amount);
}

void Debit(World& world, UserId user, Money money)
{
    Add(world, user, money.currency, -money.amount);
}

} // namespace Backend::Wallets
