/*
 * Opens the ink list over a small catalogue and reads its cells: which bottle upgrade is offered,
 * at what price, and whether it can be bought. What the player owns and how much ink there is are
 * set before the list opens, and the cells are then checked as they come up.
 */
#include "shop/offers/ProductCellScript.h"

#include "framework/offers/ModalNavigationController.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "tests/shop/ShopSceneTest.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::CommerceMethods;

// A bottle's config is the ink it holds: 50 for the first, 250 for the last.
constexpr char kCatalogue[] = R"({"products": [
    {"name": "InkBottleUpgrade1", "prices": {"currency": 1, "amount": 110}, "config": "50"},
    {"name": "InkBottleUpgrade2", "prices": {"currency": 1, "amount": 220}, "config": "70"},
    {"name": "InkBottleUpgrade3", "prices": {"currency": 1, "amount": 330}, "config": "150"},
    {"name": "InkBottleUpgrade4", "prices": {"currency": 1, "amount": 440}, "config": "250"},
    {"name": "AddInk", "prices": {"currency": 1, "amount": 1}, "walletAmount": {"currency": 6, "amount": 1}},
    {"name": "RefillInk", "prices": {"currency": 1}, "walletAmount": {"currency": 6}, "config": "1"}]})";

/// The ink list, whose last cell offers the next bottle of the upgrade chain.
class ProductCells : public ShopSceneTest {
protected:
    ProductCells()
        : ShopSceneTest(kCatalogue)
    {
        CommerceMethods::UpdateAvailableInk();
        Settle();
    }

    void OpenInkList()
    {
        Framewell::LocalizationManager::LocalizeLabelsInView(LoadScene(WithOffers(""), {"Vorlex.Ui", "Vorlex.Shop"}));
        Framewell::ModalNavigationController::Get().CreateCellView(
            Framewell::FetchCellConfigHelper::FetchListProduct(QString::number(Vantorra::Currency::kInk)));
        Wait(0.5s);
    }

    static void Own(const QString& name)
    {
        // The product is dereferenced, so the name must be in the catalogue.
        Vantorra::UserMethods::AddLocallyToInventory(*CommerceMethods::GetProductWithName(name));
    }

    Engine::Button& BuyButton(const QString& cell) { return *Find<Engine::Button>("Buy" + cell); }
    QString Price(const QString& cell)
    {
        // The button carries its label as a property, and the price is read from it as plain text.
        return BuyButton(cell).property("label").value<Engine::Label*>()->Content().ToPlainText();
    }
};

TEST_F(ProductCells, TheBottleCellOffersTheFirstLevelNotOwnedAndOwnedWhenNoneIsLeft)
{
    struct Case {
        int owned;
        const char* title;
        const char* detail;
        const char* price;
        bool canBuy;
    };
    // The owned counts must rise from case to case, as nothing is taken out of the inventory
    // between them.
    const Case cases[] = {
        {0, "Ink bottle I", "Holds 50 ink", "110", true},
        {2, "Ink bottle III", "Holds 150 ink", "330", true},
        {4, "Ink bottle IV", "Holds 250 ink", "Owned", false},
    };
    int owned = 0;
    for (const Case& each : cases) {
        // Adds just the levels still missing: the second case adds 1 and 2, the third 3 and 4.
        for (; owned < each.owned; ++owned)
            Own("InkBottleUpgrade" + QString::number(owned + 1));
        OpenInkList();
        EXPECT_TRUE(Sees(each.title)) << each.owned;
        EXPECT_TRUE(Sees(each.detail)) << each.owned;
        // The cell keeps the first upgrade's name whichever level it offers.
        EXPECT_EQ(Price("InkBottleUpgrade1").trimmed(), each.price) << each.owned;
        EXPECT_EQ(BuyButton("InkBottleUpgrade1").IsInteractable(), each.canBuy) << each.owned;
        // Closes the list, so the next pass opens a new one with the larger inventory.
        Framewell::ModalNavigationController::Get().Pop();
        Wait(0.2s);
    }
}

TEST_F(ProductCells, ARefillOfAFullBottleReadsFullAndCannotBeBought)
{
    // The level is raised first and fetched afterwards, so the list opens on a full bottle.
    ink = CommerceMethods::GetMaximumInkLevel();
    CommerceMethods::UpdateAvailableInk();
    Settle();
    OpenInkList();
    Screenshot("ink-list-full");
    EXPECT_EQ(Price("RefillInk"), "Full");
    EXPECT_FALSE(BuyButton("RefillInk").IsInteractable());
    // Single ink stays on sale even when the bottle is full.
    EXPECT_TRUE(BuyButton("AddInk").IsInteractable());
}

} // namespace
} // namespace Vorlex
