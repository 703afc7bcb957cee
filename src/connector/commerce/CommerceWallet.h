#pragma once

#include "connector/messages/CachedResponse.h"

namespace TessaroConnector {

/// A player's balance in one currency.
struct CommerceWallet : CachedResponse {
    qint64 userId = 0;
    int applicationId = 0;
    int currency = 0;
    qint64 amount = 0;
    qint64 autoRefillTimestamp = 0; ///< When the server next refills the wallet, in milliseconds since 1970.

    [[nodiscard]] static QString CacheIdentifierFor(int currency);
    [[nodiscard]] QString CacheIdentifier() const override { return CacheIdentifierFor(currency); }
    [[nodiscard]] QString ToString() const;

    TESSARO_RECORD(CommerceWallet, CachedResponse, userId, applicationId, currency, amount, autoRefillTimestamp)
};

} // namespace TessaroConnector
