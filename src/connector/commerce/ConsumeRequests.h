/*
 * Describes the requests that use up owned products: one product, a batch or a bundle. The batch
 * holds whole `RequestConsumeProduct` objects, so a change to the single request also changes the
 * batch's entries.
 */
#pragma once

#include "connector/commerce/CommerceResponses.h"
#include "connector/messages/Request.h"

namespace TessaroConnector {

struct RequestConsumeProduct : Request<WalletAndInventoryUpdateResponse> {
    static constexpr APIAttribute kApi{
        .uri = "commerce/consumeProduct",
        .description = "Consumed a product that the user owns. If the product have a sell price it can be requested to "
                       "be consumed for currency",
    };
    OptionalText productName;
    // Starts at 0, so a caller has to set it even to consume one item.
    int numberOfProducts = 0;
    // A number here, whereas the purchase requests hold their `currency` as text.
    int currency = 0;

    TESSARO_REQUEST(RequestConsumeProduct, productName, numberOfProducts, currency)
};

// When a batch fails, part of it may have been carried out, so sending it again whole could
// consume products twice.
struct RequestConsumeProductBatch : Request<CommerceConsumeProductBatchResponse> {
    static constexpr APIAttribute kApi{
        .uri = "commerce/consumeProductBatch",
        .description = "Sends multiple consumeProduct request at once. THIS REQUEST DOES NOT GUARANTEE THAT THE "
                       "REQUEST IS TRANSACTIONAL.IF ONE REQUEST FAILS (THIS REQUEST WILL RETURN ERROR) THEN SOME "
                       "REQUEST MIGHT HAVE BEEN EXECUTED WHILE SOME HAVE NOT.",
    };
    List<RequestConsumeProduct> commerceRequests;

    TESSARO_REQUEST(RequestConsumeProductBatch, commerceRequests)
};

struct RequestConsumeBundleProduct : Request<CommerceConsumeBundleResponse> {
    static constexpr APIAttribute kApi{
        .uri = "commerce/consumeBundleProduct",
        .description = "Consumed a bundle product that the user owns.",
    };
    OptionalText productName;

    TESSARO_REQUEST(RequestConsumeBundleProduct, productName)
};

} // namespace TessaroConnector
