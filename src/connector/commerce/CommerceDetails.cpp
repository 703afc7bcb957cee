/*
 * Answers questions about the catalogue's offers by scanning the list on each call.
 */
#include "connector/commerce/CommerceDetails.h"

#include <algorithm>

namespace TessaroConnector {

bool CommerceDetails::HasTimeLimitedOffer() const
{
    return std::ranges::any_of(offers, &CommerceProductOffer::HasEndDate);
}

bool CommerceDetails::HasOfferForProduct(const CommerceProduct& product) const
{
    return GetOfferForProduct(product) != nullptr;
}

// The pointer leads into `offers`, so it must not be used after that list changes or the details
// are destroyed.
const CommerceProductOffer* CommerceDetails::GetOfferForProduct(const CommerceProduct& product) const
{
    const auto found = std::ranges::find_if(
        offers, [&product](const CommerceProductOffer& offer) { return offer.HasOfferForProduct(product); });
    return found == offers.end() ? nullptr : &*found;
}

std::optional<QDateTime> CommerceDetails::GetFurthestOfferEndDate() const
{
    std::optional<QDateTime> furthest;
    for (const CommerceProductOffer& offer : offers) {
        // Offers without an end are skipped, since their `kUnlimited` would otherwise count as a
        // date just before 1970.
        if (offer.HasEndDate() && (!furthest || offer.GetEndDate() > *furthest))
            furthest = offer.GetEndDate();
    }
    return furthest;
}

} // namespace TessaroConnector
