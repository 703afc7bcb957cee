#pragma once

#include "connector/messages/Response.h"

namespace TessaroConnector {

/// A price or an amount in one currency.
struct CommercePrice {
    int currency = 0;
    qint64 amount = 0;

    TESSARO_FIELDS(currency, amount)
};

/// One product of the catalogue.
struct CommerceProduct : Response {
    qint64 productId = 0;
    int applicationId = 0;
    int type = 0;
    List<CommercePrice> prices; ///< The first decides how the product is bought.
    List<CommercePrice> sellPrices;
    OptionalText name; ///< Also the product's id in the store.
    OptionalText foreignId;
    std::optional<CommercePrice> walletAmount; ///< What buying the product adds to a wallet.
    OptionalText config;                       ///< A number whose meaning depends on the product.

    [[nodiscard]] bool HasAmount() const { return walletAmount.has_value(); }

    /// Throws unless `HasAmount`.
    [[nodiscard]] qint64 Amount() const { return walletAmount.value().amount; }

    TESSARO_RECORD(CommerceProduct, Response, productId, applicationId, type, SingleOrArray(prices),
                   SingleOrArray(sellPrices), name, foreignId, walletAmount, config)
};

} // namespace TessaroConnector
