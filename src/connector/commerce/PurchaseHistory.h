/*
 * Holds a player's purchase counts behind getters that offer no way to change them.
 */
#pragma once

#include "connector/messages/Response.h"

namespace TessaroConnector {

/// How often a player has bought one product.
class PurchaseData {
public:
    // Refers to the member itself, so copy the text if it must outlive this object.
    [[nodiscard]] const OptionalText& ProductName() const { return productName; }
    [[nodiscard]] int NumProductPurchases() const { return noOfProductPurchases; }

    TESSARO_FIELDS(productName, noOfProductPurchases)

private:
    OptionalText productName;
    int noOfProductPurchases = 0;
};

/// What a player has bought so far.
class PurchaseHistory : public Response {
public:
    [[nodiscard]] bool IsOrganicUser() const { return organicUser; }
    // Also a reference to the member, valid only as long as the history lives.
    [[nodiscard]] const List<PurchaseData>& HistoricPurchases() const { return historicUserPurchases; }
    // Tests the list alone: an entry with a count of 0 still makes this true.
    [[nodiscard]] bool HasHistoricPurchases() const { return !historicUserPurchases.empty(); }

    TESSARO_RECORD(PurchaseHistory, Response, organicUser, SingleOrArray(historicUserPurchases))

private:
    bool organicUser = false;
    List<PurchaseData> historicUserPurchases;
};

} // namespace TessaroConnector
