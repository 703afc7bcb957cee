/*
 * Matches offers to products by name and turns an offer's raw values into dates and texts.
 */
#include "connector/commerce/CommerceProductOffer.h"

#include <QStringList>

#include <algorithm>

namespace TessaroConnector {

bool CommerceProductOffer::HasOfferForProduct(const CommerceProduct& product) const
{
    // A product without a name matches no offer, and the test keeps the dereference valid.
    return product.name && std::ranges::find(productNames, *product.name) != productNames.end();
}

QDateTime CommerceProductOffer::GetEndDate() const
{
    // Call this only when `HasEndDate` is true: `kUnlimited` would become a date one millisecond
    // before 1970.
    return QDateTime::fromMSecsSinceEpoch(offerEnds);
}

QString CommerceProductOffer::GetCampaignKeyNoVersion() const
{
    // "summer:3" gives "summer", and a key without a colon comes back whole.
    return campaignKey.value_or(QString()).section(':', 0, 0);
}

QString CommerceProductOffer::ToString() const
{
    // A single `arg` call fills all markers in one pass, so a "%2" inside a campaign key stays as
    // it is.
    return QString("[CommerceProductOffer: campaignKey=%1, productNames=%2, availableItems=%3, offerEnds=%4, "
                   "limitedSupply=%5]")
        .arg(campaignKey.value_or(QString()), QStringList(productNames.begin(), productNames.end()).join(','),
             QString::number(availableItems), QString::number(offerEnds), QString::number(limitedSupply));
}

} // namespace TessaroConnector
