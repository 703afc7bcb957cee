/*
 * Describes what the server answers to commerce requests: wallets, an exchange rate, and the state
 * after a purchase or a consumption. The bundle and batch answers extend
 * `WalletAndInventoryUpdateResponse`, so code that takes over a new inventory and new balances can
 * handle them through that base. Wallets are held by shared pointer, so a caller can keep one
 * after the answer is gone.
 */
#pragma once

#include "connector/commerce/CommerceProduct.h"
#include "connector/commerce/CommerceWallet.h"
#include "connector/users/Item.h"
#include "connector/users/User.h"

namespace TessaroConnector {

struct CommerceWalletsResponse : CachedResponse {
    List<std::shared_ptr<CommerceWallet>> wallet;

    // The identifier does not depend on the wallets inside, so two answers with different wallets
    // have the same one.
    [[nodiscard]] QString CacheIdentifier() const override { return "CommerceWalletsResponse"; }

    TESSARO_RECORD(CommerceWalletsResponse, CachedResponse, wallet)
};

// Unlike `CommerceWalletsResponse`, this defines no cache identifier.
struct GetMultipleBalancesResponse : Response {
    List<std::shared_ptr<CommerceWallet>> wallet;

    TESSARO_RECORD(GetMultipleBalancesResponse, Response, SingleOrArray(wallet))
};

/// The buyer and the balances after a purchase.
struct Purchase2Response : Response {
    // Null until it is filled in, so test it before use.
    std::shared_ptr<User> user;
    List<std::shared_ptr<CommerceWallet>> wallets;

    TESSARO_RECORD(Purchase2Response, Response, user, SingleOrArray(wallets))
};

struct ExchangeRate : Response {
    // Stays 0 until it is set, so check it before dividing by it.
    float rate = 0;

    TESSARO_RECORD(ExchangeRate, Response, rate)
};

struct ItemWithProduct {
    std::shared_ptr<CommerceProduct> product;
    int count = 0;

    TESSARO_FIELDS(product, count)
};

/// The inventory and the balances after products were consumed.
struct WalletAndInventoryUpdateResponse : Response {
    List<Item> newInventory;
    List<std::shared_ptr<CommerceWallet>> newBalances;

    TESSARO_RECORD(WalletAndInventoryUpdateResponse, Response, SingleOrArray(newInventory), SingleOrArray(newBalances))
};

struct CommerceConsumeBundleResponse : WalletAndInventoryUpdateResponse {
    List<ItemWithProduct> awardedProducts;

    TESSARO_RECORD(CommerceConsumeBundleResponse, WalletAndInventoryUpdateResponse, SingleOrArray(awardedProducts))
};

struct CommerceConsumeProductBatchResponse : WalletAndInventoryUpdateResponse {
    // Holds texts, not request objects.
    List<QString> unsuccessfulCommerceRequests;

    TESSARO_RECORD(CommerceConsumeProductBatchResponse, WalletAndInventoryUpdateResponse,
                   SingleOrArray(unsuccessfulCommerceRequests))
};

} // namespace TessaroConnector
