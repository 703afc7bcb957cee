/*
 * Checks the minutes shown until chips are refilled, and the offer that sells packs of chips. The
 * first test is arithmetic over a table; the second opens the offer in a launched app, looks at
 * its rows and buys the first pack. The purchase is followed through the row's event, the balance
 * and the closing of the offer.
 */
#include "framework/offers/ModalNavigationController.h"
#include "framework/offers/OfferConfigs.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "platform/engine/scene/Scene.h"
#include "teams/chips/ChipWidgets.h"
#include "tests/journeys/Journey.h"

#include <gtest/gtest.h>

namespace Vorlex {
namespace {

constexpr qint64 kMinute = 60'000;

TEST(ChipRefill, MinutesToTheNextRefillStayWithinTheHourOnEitherSide)
{
    constexpr qint64 reference = 1'700'000'000'000;
    // Refills lie whole hours from the reference, and a started minute counts in full: 25.5
    // minutes after it 34.5 are left, which gives 35. At 61 minutes before it, the next refill is
    // 1 minute away, not 61.
    const std::vector<std::pair<qint64, int>> table{
        {0, 60},
        {25 * kMinute + 30'000, 35},
        {59 * kMinute, 1},
        {61 * kMinute, 59},
        // A reference time still ahead of the clock.
        {-25 * kMinute, 25},
        {-61 * kMinute, 1},
    };
    for (const auto& [offset, minutes] : table)
        EXPECT_EQ(TimeUntilChipsRefill::MinutesUntilRefill(reference, reference + offset), minutes) << offset;
}

using namespace std::chrono_literals;
using ChipPacks = Testing::Journey;

TEST_F(ChipPacks, TheOfferOfMoreChipsSellsPacksWhoseLastRowSitsLower)
{
    using Vantorra::CommerceMethods;
    LaunchAsNewPlayer();
    ASSERT_TRUE(Reaches("MainView"));
    Framewell::ModalNavigationController::Get().CreateCellView(Framewell::FetchCellConfigHelper::FetchListProduct("8"));
    ASSERT_TRUE(EventuallySees("OfferPopup"));
    Wait(1s);
    Screenshot("chip-packs");

    const auto rows = Engine::GetComponentsInChildren<ChipPackController>(Engine::Scene::Root());
    ASSERT_EQ(rows.size(), 5U);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(rows[index]->Item()->height(),
                  index + 1 == rows.size() ? ChipPackController::heightBottomCell
                                           : ChipPackController::heightNormalCell)
            << index;
        ASSERT_NE(rows[index]->product(), nullptr) << index;
    }
    EXPECT_EQ(rows[0]->product()->name, "ChipsPack1");
    EXPECT_TRUE(Sees("50 chips"));

    // The first pack costs coins that a new player has; buying it brings its chips and closes the offer.
    int heard = 0;
    // Subscribed before the tap, so that a purchase reported at once is counted too.
    rows[0]->productPurchased.Subscribe(rows[0], [&heard](const ChipPackController::ProductPtr&) { ++heard; });
    const qint64 chips = CommerceMethods::AvailableChips();
    Tap("BuyChipsPack1");
    // Compared with the balance before, since a new player may own chips already.
    ASSERT_TRUE(Eventually([&] { return CommerceMethods::AvailableChips() == chips + 50; }));
    EXPECT_EQ(heard, 1);
    ASSERT_TRUE(Eventually([this] { return !Sees("OfferPopup"); }, 5s));
}

} // namespace
} // namespace Vorlex
