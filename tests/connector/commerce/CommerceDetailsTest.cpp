/*
 * Checks how offers are matched to products by name and how their end dates are read, on one
 * parsed set of details that is then edited.
 */
#include "connector/commerce/CommerceDetails.h"
#include "connector/json/JsonDocument.h"

#include <gtest/gtest.h>

namespace TessaroConnector {
namespace {

TEST(CommerceDetails, OffersAreFoundByProductAndThoseWithoutAnEndHaveNoDate)
{
    // Products, prices and product names may each be a lone value in place of an array. An
    // `offerEnds` of -1 means no end date.
    auto details = FromJson<CommerceDetails>(R"({"products":{"name":"ink","prices":{"currency":1,"amount":5}},"offers":[
        {"campaignKey":"plain","productNames":"coins","offerEnds":2000},
        {"campaignKey":"spring:2","productNames":["chips","ink"],"offerEnds":-1},
        {"productNames":"ink","offerEnds":1000}]})");
    const CommerceProduct& ink = *details.products[0];

    EXPECT_EQ(ink.prices[0].amount, 5);
    ASSERT_TRUE(details.HasOfferForProduct(ink));
    // Two offers name ink, and the first of them is returned. Its key "spring:2" loses the colon
    // and what follows; "plain" has no colon and stays whole.
    EXPECT_EQ(details.GetOfferForProduct(ink)->GetCampaignKeyNoVersion(), "spring");
    EXPECT_EQ(details.offers[0].GetCampaignKeyNoVersion(), "plain");
    EXPECT_TRUE(details.HasTimeLimitedOffer());
    EXPECT_EQ(details.GetFurthestOfferEndDate().value().toMSecsSinceEpoch(), 2000);

    // Only the offer with -1 remains, so there is neither a time limit nor a furthest date.
    std::erase_if(details.offers.Edit(), [](const CommerceProductOffer& offer) { return offer.HasEndDate(); });
    EXPECT_FALSE(details.HasTimeLimitedOffer());
    EXPECT_FALSE(details.GetFurthestOfferEndDate());
    EXPECT_FALSE(CommerceDetails().HasOfferForProduct(ink));
}

} // namespace

} // namespace TessaroConnector
