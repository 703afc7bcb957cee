#pragma once

#include "connector/commerce/CommerceProduct.h"

#include <QDateTime>

namespace TessaroConnector {

/// A campaign offer on some products.
struct CommerceProductOffer {
    static constexpr int kUnlimited = -1;

    OptionalText campaignKey; ///< May end in a colon and a version.
    List<QString> productNames;
    int availableItems = 0;
    qint64 offerEnds = 0;  ///< Milliseconds since 1970, or `kUnlimited`.
    int limitedSupply = 0; ///< A number of items, or `kUnlimited`.

    [[nodiscard]] bool HasEndDate() const { return offerEnds != kUnlimited; }
    [[nodiscard]] bool HasAvailableItems() const { return availableItems > 0; }
    [[nodiscard]] bool HasLimitedSupply() const { return limitedSupply != kUnlimited; }
    [[nodiscard]] bool HasOfferForProduct(const CommerceProduct& product) const;

    /// In local time.
    [[nodiscard]] QDateTime GetEndDate() const;
    [[nodiscard]] QString GetCampaignKeyNoVersion() const;
    [[nodiscard]] QString ToString() const;

    TESSARO_FIELDS(campaignKey, SingleOrArray(productNames), availableItems, offerEnds, limitedSupply)
};

} // namespace TessaroConnector
