/*
 * Describes a purchase that brings back several wallets, along with requests for balances, an
 * exchange rate, the sync of two accounts and the purchase history. The purchase and the sync set
 * `persisted`; the requests that only read leave it at its default.
 */
#pragma once

#include "connector/commerce/CommerceRequests.h"
#include "connector/commerce/CommerceResponses.h"
#include "connector/commerce/PurchaseHistory.h"

namespace TessaroConnector {

struct RequestPurchase2 : PurchaseRequest<Purchase2Response> {
    static constexpr APIAttribute kApi{
        .uri = "commerce/purchase2",
        .description = "Should be called whenever we buy something so the server can verify and save it to the user.",
        .persisted = true,
    };
    // These are numbers and come on top of the inherited `currency`, which is a text.
    List<int> currencies;

    // Names only the added member, as `PurchaseRequest` lists the inherited ones.
    TESSARO_REQUEST(RequestPurchase2, SingleOrArray(currencies))
};

struct RequestGetMultipleBalances : Request<GetMultipleBalancesResponse> {
    static constexpr APIAttribute kApi{
        .uri = "commerce/getMultipleBalances",
        .description = "Get multiple wallets for the  logged in user.",
    };
    List<int> currencies;

    TESSARO_REQUEST(RequestGetMultipleBalances, SingleOrArray(currencies))
};

struct RequestExchangeRate : Request<ExchangeRate> {
    static constexpr APIAttribute kApi{
        .uri = "commerce/exchangeRate",
        .description = "returns exchange rate for currency",
    };
    OptionalText purchaseCurrency;

    TESSARO_REQUEST(RequestExchangeRate, purchaseCurrency)
};

/// Syncs the wallets of the device's account with the social-network account that is logged in.
struct SyncWalletsRequest : Request<CommerceWallet> {
    static constexpr APIAttribute kApi{
        .uri = "commerce/syncWallets",
        .description = "SyncSourceUserId should be DeviceUserId, UserId should be FacebookUserId",
        .persisted = true,
    };

    // Gives 0 for an id that was never set; only the member itself tells that apart from a stored
    // 0.
    [[nodiscard]] qint64 SyncSourceUserId() const { return syncSourceUserId.value_or(0); }
    // Passing 0 stores a value and does not clear the id.
    void SetSyncSourceUserId(qint64 id) { syncSourceUserId = id; }

    TESSARO_REQUEST(SyncWalletsRequest, syncSourceUserId)

private:
    std::optional<qint64> syncSourceUserId;
};

struct RequestPurchaseHistory : Request<PurchaseHistory> {
    // The address lies under "crosspromo", unlike the "commerce" ones above.
    static constexpr APIAttribute kApi{
        .uri = "crosspromo/purchaseHistory",
        .description = "Retrieves purchase history for a player",
    };

    TESSARO_REQUEST(RequestPurchaseHistory)
};

} // namespace TessaroConnector
