/*
 * Answers the app's requests to list products, read a balance and buy. Purchase takes the product
 * from the catalogue, collects the payment by receipt or from the wallet, and only then hands over
 * what was bought. The two ways of paying return false when there is nothing left to do, and the
 * app then gets the player's view as usual, without an error.
 */
#include "backend/Routes.h"

#include "backend/accounts/UserViews.h"
#include "backend/accounts/Users.h"
#include "backend/core/ApiError.h"
#include "backend/core/Deliveries.h"
#include "backend/core/Text.h"
#include "backend/core/World.h"
#include "backend/push/Pushes.h"
#include "backend/shop/Receipt.h"
#include "backend/shop/Wallets.h"
#include "backend/wire/Router.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

constexpr std::size_t kMaxReceiptSize = 16 * 1024;

Currency CurrencyOf(const Request& request)
{
    const auto code = ParseNumber(request.body.Text("currency"));
    // The number must fit the enum's underlying `int` before the cast. It need not be a currency
    // that exists: Purchase compares it with the product's own.
    if (!code || !std::in_range<int>(*code))
        throw ApiError(ApiError::kBadRequest, "invalid currency");
    return static_cast<Currency>(*code);
}

/// Our own product of the name that was sent. Of the rest, only the amount of ink to add is the app's to say.
Product OrderedProduct(World& world, const Request& request)
{
    const Fields sent = request.body.Object("product");
    // This is a copy, so setting the amount and price below leaves the catalogue untouched.
    Product product = world.catalogue.Get(sent.Text("name"));
    if (product.contents && product.contents->currency == Currency::Ink) {
        // Ink is sold only as far as the bottle has room. With room for 80, `AddInk` for 50 adds
        // 50 and for 200 adds 80, while any other ink product fills the bottle. The price is
        // worked out from the reduced amount, so the player does not pay for ink that would not
        // fit.
        std::int64_t ink = Wallets::RoomForInk(world, request.userId);
        if (product.name == "AddInk")
            ink = std::min<std::int64_t>(ink, sent.Object("walletAmount").Count("amount"));
        product.contents->amount = ink;
        product.price.amount = world.catalogue.PriceOfInk(ink);
    }
    return product;
}

/// False when this receipt has been honoured before.
bool PayByReceipt(World& world, const Request& request, const Product& product)
{
    const Receipt receipt = Receipt::Verify(request.body.Text("receipt", kMaxReceiptSize), world.config.storePublicKey);
    // This comes before the receipt is marked as used, so that one sent with the wrong product can
    // still be redeemed for the right one.
    if (std::ranges::count(product.storeSkus, receipt.sku) == 0)
        throw ApiError(ApiError::kInvalidReceipt, "it is for another product");
    return Deliveries::IsFirst(world, request.userId, "receipt " + receipt.orderId);
}

/// False when the player owns the product already.
bool PayFromWallet(World& world, const User& buyer, const Product& product)
{
    // Only products that are kept enter the inventory, so a consumable can be bought again and
    // again, while a second order for a kept one costs nothing.
    if (buyer.inventory.contains(product.name))
        return false;
    Wallets::Debit(world, buyer.id, product.price);
    return true;
}

Json Purchase(World& world, const Request& request)
{
    const Product product = OrderedProduct(world, request);
    if (CurrencyOf(request) != product.price.currency)
        throw ApiError(ApiError::kBadRequest, "the product is not sold for that currency");

    User buyer = Users::Get(world, request.userId);
    const bool realMoney = product.price.currency == Currency::RealMoney;
    // Payment comes first, and it throws when the receipt is invalid or the funds are too low, so
    // nothing is handed over unpaid.
    if (realMoney ? PayByReceipt(world, request, product) : PayFromWallet(world, buyer, product)) {
        if (product.contents)
            Wallets::Credit(world, buyer.id, *product.contents);
        if (!product.consumable)
            buyer.inventory.insert(product.name);
        // Once set, the mark stays, whatever is bought later.
        buyer.payer = buyer.payer || realMoney;
        Users::Save(world, buyer);
        Pushes::Send(world, buyer.id, Pushes::kAccountGroup);
    }
    return PublicView(world, buyer);
}

Json GetBalance(World& world, const Request& request)
{
    const Currency currency = CurrencyOf(request);
    const Wallets::Wallet wallet = Wallets::Read(world, request.userId, currency);
    Json view{
        {"userId", request.userId},
        {"applicationId", kApplicationId},
        {"currency", currency},
        {"amount", wallet.amount},
    };
    // Only chips refill with time, so the other currencies have no such timestamp.
    if (currency == Currency::Chips)
        view["autoRefillTimestamp"] = ToMillis(wallet.lastRefill);
    return view;
}

Json ReadCatalogue(World& world, const Request&)
{
    return world.catalogue.View();
}

} // namespace

void AddShopRoutes(Router& router)
{
    router.Add("commerce/readDetails", ReadCatalogue);
    router.Add("commerce/getBalance", GetBalance);
    router.Add("commerce/purchase", Purchase);
}

} // namespace Backend
