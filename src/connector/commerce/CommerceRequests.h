/*
 * Describes the requests that read the catalogue, read one wallet and report a purchase. Each
 * request names its answer type as a template argument and its address in `kApi`. The members that
 * purchases have in common sit in a template over the answer type, so a concrete purchase request
 * adds just its `kApi` and any members of its own.
 */
#pragma once

#include "connector/commerce/CommerceDetails.h"
#include "connector/commerce/CommerceWallet.h"
#include "connector/messages/Request.h"
#include "connector/users/User.h"

namespace TessaroConnector {

struct RequestCommerceDetails : Request<CommerceDetails> {
    static constexpr APIAttribute kApi{
        .uri = "commerce/readDetails",
        .description = "Gets the available products from the server.",
    };
    OptionalText currency;

    TESSARO_REQUEST(RequestCommerceDetails, currency)
};

struct RequestGetBalance : Request<CommerceWallet> {
    static constexpr APIAttribute kApi{
        .uri = "commerce/getBalance",
        .description = "Get the logged in user's wallet for the chosen currency.",
    };
    OptionalText currency;
    int localAmount = 0;

    TESSARO_REQUEST(RequestGetBalance, currency, localAmount)
};

/// The members of both purchase requests.
template <class T>
struct PurchaseRequest : Request<T> {
    using RequestBase = PurchaseRequest;

    std::shared_ptr<CommerceProduct> product;
    // Separate from `purchaseCurrency`, which belongs to `purchasePrice`.
    OptionalText currency;
    OptionalText receipt;
    OptionalText receiptTransactionId;
    OptionalText purchaseCurrency; ///< The store's ISO currency code.
    // A price of 4.99 is therefore 499.
    int purchasePrice = 0;         ///< The store's price in hundredths.
    int level = 0;
    OptionalText purchaseIntent;
    OptionalText campaignKey;
    int numberOfProducts = 0;

    // Lists every member above, in the same order.
    TESSARO_RECORD(PurchaseRequest, RequestEnvelope, product, currency, receipt, receiptTransactionId, purchaseCurrency,
                   purchasePrice, level, purchaseIntent, campaignKey, numberOfProducts)
};

// Answers with the user alone, whereas `RequestPurchase2` also brings back wallets.
struct RequestPurchase : PurchaseRequest<User> {
    static constexpr APIAttribute kApi{
        .uri = "commerce/purchase",
        .description = "Should be called whenever we buy something so the server can verify and save it to the user.",
        .persisted = true,
    };

    // The list is empty because this request adds no member to those of `PurchaseRequest`.
    TESSARO_REQUEST(RequestPurchase)
};

} // namespace TessaroConnector
