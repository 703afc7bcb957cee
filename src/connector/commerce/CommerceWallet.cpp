/*
 * Builds a wallet's cache identifier and its text for output.
 */
#include "connector/commerce/CommerceWallet.h"

namespace TessaroConnector {

QString CommerceWallet::CacheIdentifierFor(int currency)
{
    // Currency 3 gives "CommerceWallet_3". Wallets in different currencies thus have different
    // identifiers, while the user id plays no part.
    return "CommerceWallet_" + QString::number(currency);
}

QString CommerceWallet::ToString() const
{
    return QString("[CommerceWallet: userId=%1, applicationId=%2, currency=%3, amount=%4, autoRefillTimestamp=%5, "
                   "CacheIdentifier=%6]")
        .arg(userId)
        .arg(applicationId)
        .arg(currency)
        .arg(amount)
        .arg(autoRefillTimestamp)
        .arg(CacheIdentifier());
}

} // namespace TessaroConnector
