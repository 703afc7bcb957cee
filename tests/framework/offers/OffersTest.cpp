/*
 * Opens offers from configurations written in the test and checks what they show, how they close
 * and what becomes of the purchase order. A list configuration names cell configurations, and each
 * of those names a template that the fixture supplies. The offers stack above the ordinary
 * screens, so the tests also follow the back key and stray taps from one to the other. Closing an
 * offer by its background or its button drops the order, while the back key keeps it, and the
 * counting queue tells the two apart.
 */
#include "framework/offers/GradientBackground.h"
#include "framework/offers/ModalNavigationController.h"
#include "framework/offers/PurchaseQueue.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/scene/Transform.h"
#include "tests/framework/UiTest.h"

namespace Framewell {
namespace {

using namespace Engine;
using namespace Testing;
using testing::Contains;
using testing::ElementsAre;

// Stands in for the real queue and counts how often an order is dropped.
struct CountingQueue : PurchaseQueue {
    void RemoveLastPurchaseOrderMade() override { ++dropped; }
    int dropped = 0;
};

class Offers : public UiTest {
protected:
    void SetUp() override
    {
        Debug::ReadParametersWith([](const QString&) { return "on"; });
        AddResource("Configs/CellConfigs/Pack", R"({"icon": "Art/Icons/coin", "cellTemplate": "pack"})");
        AddResource("Configs/CellConfigs/Link", R"({"cellTemplate": "link"})");
        AddResource("Configs/CellConfigs/Odd", R"({"cellTemplate": "unheard of"})");
        // Mixes good cells with two that must be left out: Missing has no configuration, and Odd
        // names a template that does not exist. Pack appears twice, because a repeated cell is to
        // be shown again.
        AddResource("Configs/ListConfigs/Patient", R"({"title": "More coins", "closeAvailableAfter": 3,
            "cellConfigName": ["Pack", "Missing", "Odd", "Pack", "Link"]})");
        AddResource("Configs/ListConfigs/Quick",
                    R"({"title": "DICTIONARY_LANGUAGE_GREEK", "cellConfigName": ["Link"]})");
        AddResource("Configs/ListConfigs/Broken", "[");
        LoadScreens(
            R"(AppScreen { id: root; objectName: "A"; Tappable { objectName: "OpenOffer"; anchors.fill: parent } }
            AppScreen { objectName: "B"
                GradientBackgroundActivator { gradient: backdrop }
                Tappable { id: area; anchors.fill: parent; GradientBGScript { id: backdrop; button: area } } })",
            {}, R"(
            NamedTemplate { name: "pack"; ListRow { objectName: "pack"; title: "500 coins"; CellScript {}
                leading: Picture { implicitWidth: 72; implicitHeight: 72; source: "Art/Icons/coin" } } }
            NamedTemplate { name: "link"; Button { objectName: "link"; text: "Visit"; onClicked: opener.OpenLink()
                CellScript {} OpenLinkScript { id: opener; link: "https://example.org/offer" } } })");
    }

    static ModalNavigationController& Stack() { return ModalNavigationController::Get(); }
    static void Open(const QString& name) { Stack().CreateCellView(FetchCellConfigHelper::FetchListProduct(name)); }

    void TapBackground()
    {
        TouchDown({0, 540});
        TouchUp();
    }

    CountingQueue queue;
};

TEST_F(Offers, CellsLineUpInOrderAndThoseWithoutAConfigurationAreSkipped)
{
    Open("Absent");
    Open("Broken");
    EXPECT_FALSE(Stack().IsShowingPopup());

    Open("Patient");
    QStringList content;
    // The cells are siblings of the end marker, so its parent's children give both their order and
    // the marker's place after them.
    for (const QQuickItem* child : Find("EndOfOffers")->parentItem()->childItems())
        content.append(child->objectName());
    EXPECT_THAT(content, ElementsAre("pack", "pack", "link", "EndOfOffers"));
    EXPECT_THAT(logLines, Contains("Trying to fetch Absent list product, without success."));
    EXPECT_THAT(logLines, Contains("Trying to fetch Missing , without success."));
    EXPECT_EQ(FetchCellConfigHelper::FetchConfig("Pack")->name, "Pack");
    EXPECT_TRUE(EventuallySees("MORE COINS"));
}

TEST_F(Offers, ClosingWaitsForTheDelayAndDropsTheOrder)
{
    Open("Patient");
    // The configuration allows closing after 3 seconds. At 2.8 the tap does nothing and the button
    // is not in view; 0.3 later, at 3.1, the background closes the offer.
    Wait(2.8s);
    TapBackground();
    EXPECT_TRUE(Stack().IsShowingPopup());
    EXPECT_FALSE(Sees("CloseOffer"));
    Wait(0.3s);
    Screenshot("offer");
    // A tap on the offer itself must not count as one on the background, even when closing is
    // allowed.
    Tap("MORE COINS");
    EXPECT_TRUE(Stack().IsShowingPopup());
    TapBackground();
    EXPECT_FALSE(Stack().IsShowingPopup());

    Open("Quick");
    // Quick names no delay, so one step is enough for its button to be active.
    Step();
    EXPECT_TRUE(IsActive(Find("CloseOffer")));
    Tap("CloseOffer");
    EXPECT_FALSE(Stack().IsShowingPopup());
    // One order for the background tap and one for the button. The taps that closed nothing
    // dropped none.
    EXPECT_EQ(queue.dropped, 2);
}

TEST_F(Offers, TheBackKeyTakesThePopupThenEachOfferThenTheScreenAndKeepsTheOrder)
{
    Navigation().Push(Screen("B"));
    Open("Patient");
    Open("Quick");
    Screen("B")->ShowConnectionErrorPopup();
    // The waits on both sides let the transition before and after the key press end.
    const auto back = [this] {
        Wait(0.5s);
        PressBack();
        Wait(0.5s);
    };

    back();
    EXPECT_FALSE(Sees("Connection error"));
    EXPECT_TRUE(Sees("GREEK"));
    back();
    EXPECT_FALSE(Sees("GREEK"));
    EXPECT_TRUE(Sees("MORE COINS"));
    // Some 2.5 seconds after Patient opened, so the back key closes it within the 3 seconds during
    // which a background tap would be ignored.
    back();
    EXPECT_FALSE(Stack().IsShowingPopup());
    EXPECT_TRUE(Sees("B"));
    back();
    EXPECT_FALSE(Sees("B"));
    EXPECT_EQ(queue.dropped, 0);
}

TEST_F(Offers, ALinkOpensAndClosesItsPopupASecondLater)
{
    Open("Patient");
    Open("Quick");
    Tap("Visit");
    Wait(0.8s);
    EXPECT_TRUE(Sees("https://example.org/offer"));
    EXPECT_TRUE(Sees("GREEK"));
    Wait(2s);
    EXPECT_FALSE(Sees("GREEK"));
    // Quick closed itself after its link was opened; Patient below it stays.
    EXPECT_TRUE(Stack().IsShowingPopup());
}

// A triple tap on a button that opens an offer must not choose in it what lies where the finger is.
TEST_F(Offers, TakeNoTapInTheirFirstMoments)
{
    Open("Quick");
    Wait(1s);
    // The offer is opened once beforehand to learn where its button lies. The same point is
    // covered by the button that opens the offer, so the taps below hit first one, then the other.
    const QPointF visit = LocalToWorld(FindInView("Visit"), {});
    Stack().Pop();
    Wait(1s);
    Find<Button>("OpenOffer")->OnClick.Subscribe(Scene::Root(), [] { Open("Quick"); });

    // Taps at about 0, 0.15 and 0.3 seconds: the first opens the offer, and the other two fall on
    // its link too early to count.
    for (int tap = 0; tap < 3; ++tap) {
        TouchDown(visit);
        TouchUp();
        Wait(0.15s);
    }
    Wait(1s);
    EXPECT_TRUE(Sees("GREEK"));
    EXPECT_FALSE(Sees("https://example.org/offer"));
    Tap("Visit");
    Wait(0.8s);
    EXPECT_TRUE(Sees("https://example.org/offer"));
}

TEST_F(Offers, ABackdropLeavesItsScreenOncePerTap)
{
    auto* activator = Find<GradientBackgroundActivator>("B");
    for (int showing = 1; showing <= 2; ++showing) {
        // The test calls the activator's two steps itself, one before the push and one after the
        // transition.
        activator->OnWillShow();
        Navigation().Push(Screen("B"));
        Wait(0.5s);
        activator->OnShown();
        TapBackground();
        Wait(0.5s);
        EXPECT_FALSE(Sees("B"));
        // One order per showing, so 1 and then 2. A handler left over from the first showing would
        // drop one too many in the second.
        EXPECT_EQ(queue.dropped, showing);
    }
}

} // namespace
} // namespace Framewell
