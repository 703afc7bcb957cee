/*
 * Walks the shop from purchase to consequence: ink, coins, widgets, avatars, wallpapers and
 * features held back by level. All but the last test start with ArriveWithInk, which prepares the
 * account on the backend and restarts the app to load it; OpenShop then goes on from home. Results
 * are often checked twice, through Balance for the server's figure and through CommerceMethods for
 * the device's, since the two agree only after an update. Payments with real money also leave a
 * trace in the simulated store's file, which OwnedInStore reads.
 */
#include "account/pictures/SelectAvatarController.h"
#include "connector/environment/FilePersistantManager.h"
#include "framework/navigation/InstantiatedViews.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/desktop/PrivateFile.h"
#include "tests/journeys/Journey.h"

#include <QDir>

namespace Vorlex {
namespace {

using namespace Testing;
using Backend::Currency;
using Vantorra::CommerceMethods;
using Vantorra::UserMethods;

class ShopRoad : public Journey {
protected:
    /// A new player with that much ink and 50 coins more, at a level that has every feature of the shop.
    void ArriveWithInk(int ink, int moreCoins = 0)
    {
        LaunchAsNewPlayer("anna");
        const auto id = backend.IdOf("anna");
        backend.Credit(id, {Currency::Ink, ink});
        backend.Credit(id, {Currency::Coins, moreCoins});
        backend.SetLevel(id, 40);
        // The credits and the level were written straight to the backend, so the app has to start
        // anew to read them.
        RestartApp();
        ASSERT_TRUE(Reaches("MainView"));
        // Waits for a positive amount, so a caller that passes 0 ink would fail here.
        ASSERT_TRUE(Eventually([] { return CommerceMethods::AvailableInk() > 0; }));
    }

    // Starts from a screen that shows HeaderStore, such as home.
    void OpenShop()
    {
        Wait(1s);
        Tap("HeaderStore");
        ASSERT_TRUE(Reaches("ShopView"));
        Wait(1s);
    }

    /// The first bottle upgrade costs more coins than a new player has.
    void OpenCoinOffers()
    {
        ScrollTo("BuyInkBottleUpgrade");
        Tap("BuyInkBottleUpgrade");
        ASSERT_TRUE(EventuallySees("MORE COINS"));
        Wait(1s);
    }

    // The server's figure, which can differ for a moment from what the device shows.
    [[nodiscard]] std::int64_t Balance(Currency currency) { return backend.Balance(backend.IdOf("anna"), currency); }

    // The list has a single element, the file's whole text, whatever the number of purchases. A
    // file that cannot be read counts as "[]", the same as an empty queue.
    [[nodiscard]] QStringList OwnedInStore() const
    {
        const QString file = QDir(deviceSettings.dataDirectory).filePath("store-purchases.json");
        return QStringList{QString::fromUtf8(Platform::PrivateFile::Read(file).value_or("[]"))};
    }
};

// The item costs 100 ink: 70 are there, the offer adds the missing 30 for 30 coins, and the
// purchase leaves 0 ink and 20 of the 50 coins.
TEST_F(ShopRoad, AnItemThatLacksInkBuysItselfOnceTheInkIsToppedUp)
{
    ArriveWithInk(70);
    OpenShop();
    Screenshot("shop");

    ScrollTo("BuyAllWords");
    Tap("BuyAllWords");
    ASSERT_TRUE(EventuallySees("OfferPopup"));
    ASSERT_TRUE(EventuallySees("Add the 30 ink you need"));
    Wait(1s);
    Screenshot("offer-ink");
    EXPECT_FALSE(UserMethods::HasInventory("AllWords"));

    Tap("BuyAddInk");
    // No second tap on BuyAllWords: the top-up completes the purchase that opened the offer.
    ASSERT_TRUE(Eventually([] { return UserMethods::HasInventory("AllWords"); }));
    EXPECT_FALSE(Sees("OfferPopup"));
    ASSERT_TRUE(Eventually([this] { return Balance(Currency::Ink) == 0 && CommerceMethods::AvailableInk() == 0; }));
    EXPECT_EQ(Balance(Currency::Coins), 50 - 30);
    // The balances are read again after a pause, so that a late second charge or credit would
    // show.
    Wait(1s);
    Wait(2s);
    Screenshot("shop-after-top-up");
    EXPECT_TRUE(Sees("Owned"));
    EXPECT_EQ(CommerceMethods::AvailableInk(), 0);
    EXPECT_EQ(Balance(Currency::Ink), 0);
}

TEST_F(ShopRoad, CoinsPaidForBeforeTheAppWasKilledAreGrantedOnceAfterTheRestart)
{
    ArriveWithInk(10);
    OpenShop();
    OpenCoinOffers();
    Screenshot("offer-coins");
    EXPECT_TRUE(Sees("$0.99"));

    Tap("BuyVorlexCoinStack1");
    ASSERT_TRUE(EventuallySees("Buy"));
    Screenshot("store-sheet");
    // With the server gone before the payment, the coins cannot be granted in this run; the
    // purchase has to outlive the restart in the store's file.
    backend.Stop();
    Tap("Buy");
    Wait(1s);
    RestartApp();
    backend.Start();
    ASSERT_TRUE(Reaches("MainView"));

    // 50 coins from the start and 100 from the stack.
    ASSERT_TRUE(Eventually([this] { return Balance(Currency::Coins) == 150; }, 60s));
    ASSERT_TRUE(Eventually([this] { return OwnedInStore() == QStringList{"[]"}; }, 60s));
    // Time for a repeated grant to arrive, which would bring the balance to 250.
    Wait(5s);
    EXPECT_EQ(Balance(Currency::Coins), 150);
    EXPECT_TRUE(Eventually([] { return CommerceMethods::AvailableCoins() == 150; }));
}

TEST_F(ShopRoad, ACancelledOrDeclinedPaymentGrantsNothingAndEmptiesTheQueue)
{
    ArriveWithInk(10);
    OpenShop();
    for (const char* answer : {"Cancel", "Decline the payment"}) {
        OpenCoinOffers();
        Tap("BuyVorlexCoinStack2");
        ASSERT_TRUE(EventuallySees("Buy"));
        Tap(answer);
        // The next round opens the offer again from the shop, so this one has to be gone first.
        ASSERT_TRUE(Eventually([this] { return !Sees("OfferPopup"); }));
        Wait(1s);
        EXPECT_EQ(Balance(Currency::Coins), 50) << answer;
        EXPECT_EQ(CommerceMethods::AvailableCoins(), 50) << answer;
        EXPECT_FALSE(UserMethods::HasInventory("InkBottleUpgrade1")) << answer;
    }
    EXPECT_EQ(OwnedInStore(), QStringList{"[]"});
}

TEST_F(ShopRoad, ABoughtWidgetTakesTheFirstFreeSlotOnlyAndTheBottleLimitsWhatCanBeBought)
{
    using TessaroConnector::FilePersistantManager;
    ArriveWithInk(200);
    OpenShop();
    ScrollTo("BuyWidgetWordCount");
    Tap("BuyWidgetWordCount");
    ASSERT_TRUE(Eventually([] { return UserMethods::HasInventory("WidgetWordCount"); }));
    // The first widget bought goes to slot 1 by itself and leaves slot 2 empty.
    EXPECT_EQ(FilePersistantManager::GetWidgetSlot1(), "WidgetWordCount");
    EXPECT_EQ(FilePersistantManager::GetWidgetSlot2(), "");

    ScrollTo("BuyWidgetGhostScore");
    Screenshot("shop-widgets");
    EXPECT_TRUE(Sees("Needs Ink bottle II"));
    // The missing bottle disables the button itself, whereas a mere lack of ink leaves it usable
    // and leads to an offer, as the next widget shows.
    EXPECT_FALSE(Find<Engine::Button>("BuyWidgetGhostScore")->IsInteractable());

    Tap("BuyWidgetSpeedometer1");
    ASSERT_TRUE(EventuallySees("MORE INK"));
    Wait(1s);
    Tap("CloseOffer");
    ASSERT_TRUE(Eventually([this] { return !Sees("OfferPopup"); }));
    // The first widget took all 200 ink, so this credit makes exactly 200 again. The device learns
    // of it only through the update that follows.
    backend.Credit(backend.IdOf("anna"), {Currency::Ink, 200});
    CommerceMethods::UpdateAvailableInk();
    ASSERT_TRUE(Eventually([] { return CommerceMethods::AvailableInk() == 200; }));
    Tap("BuyWidgetSpeedometer1");
    ASSERT_TRUE(Eventually([] { return UserMethods::HasInventory("WidgetSpeedometer1"); }));
    // The second widget fills the free slot and does not displace the first.
    EXPECT_EQ(FilePersistantManager::GetWidgetSlot1(), "WidgetWordCount");
    EXPECT_EQ(FilePersistantManager::GetWidgetSlot2(), "WidgetSpeedometer1");
}

TEST_F(ShopRoad, TheFloatingRowOfTheAvatarPickerUnlocksItsAvatarsInPlace)
{
    ArriveWithInk(180, 200);
    OpenShop();
    // With 250 coins the upgrade is bought at once, where a player with 50 gets the coin offer. It
    // uses no ink, so the 180 are left for the avatars.
    ScrollTo("BuyInkBottleUpgrade");
    Tap("BuyInkBottleUpgrade");
    ASSERT_TRUE(Eventually([] { return UserMethods::HasInventory("InkBottleUpgrade1"); }));
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("MainView"));
    // Both callbacks hold this by reference, so it has to outlive the open view.
    int picked = 0;
    Framewell::InstantiatedViews::Instance()->OpenView(
        "SettingsAvatarSelectionView", false, nullptr, Engine::Callback<>::Unowned([&] {
            SelectAvatarController::Init(2, Engine::Callback<int>::Unowned([&](int id) { picked = id; }));
        }));
    ASSERT_TRUE(Reaches("SettingsAvatarSelectionView"));
    Wait(1s);
    EXPECT_FALSE(Find<Engine::Button>("Avatar 2003")->IsInteractable());

    Tap("BuyAvatarPack1");
    ASSERT_TRUE(EventuallySees("MORE INK"));
    Wait(1s);
    Screenshot("avatar-offer");
    Tap("BuyAddInk");
    ASSERT_TRUE(Eventually([] { return UserMethods::HasInventory("AvatarPack1"); }));
    Wait(1s);
    // The row disappears once its pack is owned, and the same open view now lets the avatar be
    // picked.
    EXPECT_FALSE(Sees("BuyAvatarPack1"));
    Tap("Avatar 2003");
    EXPECT_EQ(picked, 2003);
}

TEST_F(ShopRoad, TheFreeWallpapersOpenFromTheirRowAndSaveAPictureToTheDevice)
{
    ArriveWithInk(10);
    OpenShop();
    ScrollTo("BuyWallpapers");
    Drag({0, -200}, {0, 300});
    Wait(1s);
    Screenshot("shop-wallpapers-row");
    Tap("BuyWallpapers");
    ASSERT_TRUE(Reaches("WallpaperView"));
    Screenshot("wallpapers");

    Tap("SaveWallpaper2");
    ASSERT_TRUE(EventuallySees("Simulated"));
    Screenshot("wallpaper-saved");
    const QStringList saved = Desktop().utility.savedFiles;
    ASSERT_EQ(saved.size(), 1);
    // An image that cannot be read as PNG has height 0, so the comparison below also catches a
    // broken file.
    const QImage picture(saved[0], "PNG");
    EXPECT_EQ(picture.height(), Desktop().device.ScreenSize().height()) << "it fills the screen";
    Tap("OK");
    Tap("HeaderBack");
    EXPECT_TRUE(Reaches("ShopView"));
}

// Starts without ArriveWithInk, whose level 40 would unlock everything. Practice opens at level 2
// and the first bottle at level 7, so the second half uses exactly 7 to test the boundary.
TEST_F(ShopRoad, AFeatureOfALaterLevelHoldsItsButtonBackUntilThen)
{
    LaunchAsNewPlayer("anna");
    Tap("New game");
    ASSERT_TRUE(Reaches("NewGameView"));
    EXPECT_TRUE(EventuallySees("Level 2"));
    EXPECT_FALSE(Find<Engine::Button>("PracticeChoice")->IsInteractable());
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("MainView"));
    OpenShop();
    ScrollTo("BuyInkBottleUpgrade");
    EXPECT_TRUE(Sees("Level 7")) << "the shop's first bottle says why it cannot be bought yet";
    EXPECT_FALSE(Find<Engine::Button>("BuyInkBottleUpgrade")->IsInteractable());

    backend.SetLevel(backend.IdOf("anna"), 7);
    RestartApp();
    ASSERT_TRUE(Reaches("MainView"));
    Tap("New game");
    ASSERT_TRUE(Reaches("NewGameView"));
    EXPECT_TRUE(Eventually([this] { return Find<Engine::Button>("PracticeChoice")->IsInteractable(); }));
    EXPECT_FALSE(Sees("Level 2"));
    Tap("HeaderBack");
    ASSERT_TRUE(Reaches("MainView"));
    OpenShop();
    ScrollTo("BuyInkBottleUpgrade");
    EXPECT_FALSE(Sees("Level 7"));
    // The 50 coins do not cover the price, yet the button is usable: only the level held it back.
    EXPECT_TRUE(Find<Engine::Button>("BuyInkBottleUpgrade")->IsInteractable());
}

} // namespace
} // namespace Vorlex
