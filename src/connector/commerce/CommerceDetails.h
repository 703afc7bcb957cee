/*
 * Holds the catalogue as one cacheable answer made of products, awards and offers. An offer refers
 * to its products by name, not by pointer, which is why the lookups take a product and compare
 * names.
 */
#pragma once

#include "connector/commerce/CommerceProductOffer.h"
#include "connector/messages/CachedResponse.h"

namespace TessaroConnector {

struct CommerceAward {
    OptionalText awardId;
    // None means that no price was given, which differs from a price with an amount of 0.
    std::optional<CommercePrice> awardPrice;
    OptionalText name;

    TESSARO_FIELDS(awardId, awardPrice, name)
};

/// The shop's catalogue.
struct CommerceDetails : CachedResponse {
    // One fixed text, as there is a single catalogue; a wallet's identifier contains its currency
    // instead.
    static constexpr char kCacheIdentifier[] = "commerceDetails";

    List<std::shared_ptr<CommerceProduct>> products;
    List<CommerceAward> awards;
    List<CommerceProductOffer> offers;

    [[nodiscard]] QString CacheIdentifier() const override { return kCacheIdentifier; }

    [[nodiscard]] bool HasOffers() const { return !offers.empty(); }
    [[nodiscard]] bool HasTimeLimitedOffer() const;
    [[nodiscard]] bool HasOfferForProduct(const CommerceProduct& product) const;

    /// The first offer that names the product, or null.
    [[nodiscard]] const CommerceProductOffer* GetOfferForProduct(const CommerceProduct& product) const;

    /// The latest end among the offers that have one.
    [[nodiscard]] std::optional<QDateTime> GetFurthestOfferEndDate() const;

    TESSARO_RECORD(CommerceDetails, CachedResponse, SingleOrArray(products), SingleOrArray(awards),
                   SingleOrArray(offers))
};

} // namespace TessaroConnector
