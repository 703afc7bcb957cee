// The rules of ink and upgrades.

#include "gameserver/api/commerce/CommerceMethods.h"

#include "framework/core/Numbers.h"
#include "gameserver/api/commerce/ShopRoles.h"
#include "gameserver/api/users/UserMethods.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Vantorra {
namespace {

using enum GameFeature;
using ProductPtr = CommerceMethods::ProductPtr;
using namespace Framewell::Numbers;

constexpr int kDefaultBottleCapacity = 200;
constexpr double kDefaultInkMultiplier = 1;
constexpr double kDefaultInkPrice = 0.5;

// The ladders run from the lowest rung to the highest. HighestOwnedRung, NextUpgrade and the loop
// in GetMaximumInkLevel all rely on that order.
constexpr std::array kBottleUpgrades{InkBottleUpgrade1, InkBottleUpgrade2, InkBottleUpgrade3, InkBottleUpgrade4};
constexpr std::array kTileUpgrades{TileUpgrade1, TileUpgrade2, TileUpgrade3, TileUpgrade4, TileUpgrade5};
// NextUpgrade gets this shorter ladder for tiles, so TileUpgrade4 and TileUpgrade5 are never
// offered, though GetOwnedTileUpgradeFeature recognises them.
constexpr std::array kTileUpgradesOnOffer{TileUpgrade1, TileUpgrade2, TileUpgrade3};

ProductPtr ProductOf(GameFeature feature)
{
    return CommerceMethods::GetProductWithName(ToString(feature));
}

/// Read as a number, in the C locale, it gives 0 when it is none.
QString ConfigOf(const ProductPtr& product)
{
    return product ? product->config.value_or(QString()) : QString();
}

/// The config as a decimal number, 0 when it reads as none. Infinity and "nan" are no price or multiplier either.
double DecimalConfigOf(const ProductPtr& product)
{
    bool isNumber = false;
    const double number = ConfigOf(product).toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? number : 0;
}

// Keeps the order of the product's prices, because callers take the first or the last amount. A
// null product gives an empty list.
std::vector<qint64> InkPricesOf(const ProductPtr& product)
{
    std::vector<qint64> amounts;
    if (!product)
        return amounts;
    for (const CommercePrice& price : product->prices) {
        if (price.currency == Currency::kInk)
            amounts.push_back(price.amount);
    }
    return amounts;
}

std::optional<std::size_t> HighestOwnedRung(std::span<const GameFeature> ladder)
{
    // The decrement sits in the condition so that the unsigned index cannot wrap inside the body:
    // four rungs are visited as 3, 2, 1, 0, and an empty ladder is not entered.
    for (std::size_t rung = ladder.size(); rung-- > 0;) {
        if (UserMethods::HasInventory(ladder[rung]))
            return rung;
    }
    return std::nullopt;
}

// The ladder must not be empty. With index 1 of four owned, index 2 is next; with index 3 owned,
// the minimum of 4 and 3 stays at the top. Gaps below the highest owned rung are not offered.
GameFeature NextUpgrade(std::span<const GameFeature> ladder)
{
    const auto owned = HighestOwnedRung(ladder);
    return owned ? ladder[std::min(*owned + 1, ladder.size() - 1)] : ladder.front();
}

int RoomInBottle()
{
    return SaturatingDifference(CommerceMethods::GetMaximumInkLevel(), CommerceMethods::GetCurrentInkAmount());
}

// No order queue, an empty queue and an order for a product outside the catalogue all come to 0.
int MissingInkForNextOrder()
{
    const auto* orders = PurchaseOrders::Find();
    const auto name = orders ? orders->NextProductName() : std::nullopt;
    return name ? CommerceMethods::MissingInkForProduct(CommerceMethods::GetProductWithName(*name)) : 0;
}

// Only the first price is rewritten, whatever its currency; further prices keep their amounts. A
// product without a wallet amount or without prices skips that part, and null is passed through.
ProductPtr PricedFor(int ink, ProductPtr product)
{
    if (product && product->walletAmount)
        product->walletAmount->amount = ink;
    if (product && !product->prices.empty())
        product->prices[0].amount = CommerceMethods::CostForInk(ink);
    return product;
}

} // namespace

int CommerceMethods::GetMaximumInkLevel()
{
    // Later rungs overwrite earlier ones: owning the first two with configs "300" and "400" gives
    // 400. An owned upgrade whose product is not in the catalogue is skipped.
    int capacity = 0;
    for (const GameFeature upgrade : kBottleUpgrades) {
        if (const ProductPtr product = UserMethods::HasInventory(upgrade) ? ProductOf(upgrade) : nullptr)
            capacity = ConfigOf(product).toInt();
    }
    // Zero stands for no usable capacity, whether nothing is owned or the config is no number. The
    // plain bottle is tried next, then the default.
    if (capacity == 0 && UserMethods::HasInventory(kInkBottle))
        capacity = ConfigOf(GetProductWithName(kInkBottle)).toInt();
    return capacity != 0 ? capacity : kDefaultBottleCapacity;
}

int CommerceMethods::CostForInk(int inkToRefill)
{
    // A price of 0 means missing or unreadable, so the default applies. The cost is cut towards
    // zero: 25 ink at 0.5 is 12.5 and costs 12.
    const double price = DecimalConfigOf(GetProductWithName(kRefillInk));
    return TruncatedTo<int>(inkToRefill * (price != 0 ? price : kDefaultInkPrice));
}

int CommerceMethods::MissingInkForProduct(const ProductPtr& product)
{
    const auto prices = InkPricesOf(product);
    // Uses the first ink price: 120 with 100 held leaves 20 missing. The difference is taken in 64
    // bits and only then narrowed to int.
    return prices.empty() ? 0 : ClampedTo<int>(SaturatingDifference(prices.front(), qint64{GetCurrentInkAmount()}));
}

int CommerceMethods::CostToRefillInkBottle()
{
    // A bottle of 200 that holds 150 has room for 50, which costs 25 at the default price.
    return CostForInk(RoomInBottle());
}

bool CommerceMethods::IsInkBottleFull()
{
    // Compares the full 64-bit balance, and holding more than the bottle's capacity also counts as
    // full.
    return AvailableInk() >= GetMaximumInkLevel();
}

double CommerceMethods::GetInkMultiplier()
{
    const GameFeature owned = GetOwnedTileUpgradeFeature();
    const ProductPtr product = owned == Unknown ? nullptr : ProductOf(owned);
    return product ? DecimalConfigOf(product) : kDefaultInkMultiplier;
}

// The amounts follow the current balance, bottle and front order, so they go stale when any of
// these changes; call this again before showing the product. Products other than the two ink ones
// come back unchanged.
ProductPtr CommerceMethods::AdjustProduct(const ProductPtr& product)
{
    if (product && product->name == kAddInk)
        return PricedFor(MissingInkForNextOrder(), product);
    if (product && product->name == kRefillInk)
        return PricedFor(RoomInBottle(), product);
    return product;
}

ProductPtr CommerceMethods::GetInkProduct()
{
    return PricedFor(RoomInBottle(), GetProductWithName(kRefillInk));
}

ProductPtr CommerceMethods::GetInkProduct(int missingInk)
{
    return PricedFor(missingInk, GetProductWithName(kAddInk));
}

GameFeature CommerceMethods::GetRequiredBottleUpgradeForProduct(const ProductPtr& product)
{
    const auto prices = InkPricesOf(product);
    const qint64 ink = prices.empty() ? 0 : prices.back();
    // Finds the lowest bottle that can hold the price, owned or not: for 350 ink and capacities of
    // 300 and 400 it is the second. Without an ink price the need is 0, so the first bottle in the
    // catalogue with a non-negative capacity matches.
    const auto required = std::ranges::find_if(kBottleUpgrades, [ink](GameFeature upgrade) {
        const ProductPtr bottle = ProductOf(upgrade);
        return bottle && ConfigOf(bottle).toInt() >= ink;
    });
    return required == kBottleUpgrades.end() ? Unknown : *required;
}

bool CommerceMethods::CanBuyWithCurrentBottle(const ProductPtr& product)
{
    // Asks whether a full bottle could pay, not whether the ink is there now; MissingInkForProduct
    // answers that.
    const auto prices = InkPricesOf(product);
    return prices.empty() || GetMaximumInkLevel() >= prices.front();
}

GameFeature CommerceMethods::GetInkBottleUpgradeFeature()
{
    return NextUpgrade(kBottleUpgrades);
}

GameFeature CommerceMethods::GetTileUpgradeFeature()
{
    return NextUpgrade(kTileUpgradesOnOffer);
}

ProductPtr CommerceMethods::GetTileUpgrade()
{
    return ProductOf(GetTileUpgradeFeature());
}

GameFeature CommerceMethods::GetOwnedTileUpgradeFeature()
{
    const auto owned = HighestOwnedRung(kTileUpgrades);
    return owned ? kTileUpgrades[*owned] : Unknown;
}

} // namespace Vantorra
