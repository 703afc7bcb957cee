/*
 * Checks the pagers: which page a swipe, a tap, the wheel or code leads to, and how the dots and
 * the button beside them follow. LoadPager builds a pager of five pages that reports through
 * onMoveToSnapFinished, while the test of PagingScrollView loads its own scene and listens to
 * PageChanged. Both note pages through NotePage in the list that the tests compare. Pages count
 * from 0.
 */
#include "framework/paging/FixedPageIndicator.h"
#include "framework/paging/NextButtonController.h"
#include "framework/paging/PagingScrollView.h"
#include "framework/paging/ScrollViewSnapper.h"
#include "platform/engine/scene/Transform.h"
#include "tests/framework/UiTest.h"

namespace Framewell {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

class Paging : public UiTest {
protected:
    void LoadPager()
    {
        // A page is as wide as the pager, 600, so page n lies at contentX = 600 * n.
        LoadScreens(R"(AppScreen { id: root
            Pager { id: pager; objectName: "view"; anchors.centerIn: parent; width: 600; height: 600
                Repeater { model: 5; Card { width: pager.width; height: pager.height } } }
            PageDots { id: dots; objectName: "dots"; anchors { top: pager.bottom; left: parent.left; right: parent.right } }
            NextButton { objectName: "next"; anchors { top: dots.bottom; horizontalCenter: parent.horizontalCenter } }
        })");
        Find<ScrollViewSnapper>("view")->onMoveToSnapFinished.Subscribe(NotePage());
    }

    // Binds to the root at the time of the call, so load the scene first.
    [[nodiscard]] Callback<int> NotePage()
    {
        return {Scene::Root(), [this](int page) { pages.push_back(page); }};
    }

    void Swipe(QPointF by, Seconds duration)
    {
        // Starts half the way back, which centres the path on the view's position. The wait lets
        // the page settle before the next swipe begins.
        Drag(WorldPosition(Find("view")) - by / 2, by, duration);
        Wait(1.2s);
    }

    [[nodiscard]] qreal Position(const char* axis = "contentX") { return Find("view")->property(axis).toReal(); }

    std::vector<int> pages;
};

TEST_F(Paging, ASwipeTurnsOnePageHoweverHard)
{
    LoadPager();
    // Traced through the list: a hard swipe over almost a whole page turns just one, to 1, and a
    // short quick one leads to 2. The same 150 done slowly stays on 2, but a slow 400 is more than
    // half a page and goes back to 1. The last two lead to 0 and stay there, and staying is
    // reported too.
    Swipe({-560, 0}, 0.1s);
    EXPECT_EQ(Position(), 600);
    Swipe({-150, 0}, 0.2s);
    Swipe({-150, 0}, 2s);
    Swipe({400, 0}, 2s);
    Swipe({300, 0}, 0.2s);
    Swipe({300, 0}, 0.2s);
    EXPECT_THAT(pages, ElementsAre(1, 2, 2, 1, 0, 0));
    EXPECT_EQ(Position(), 0);
}

TEST_F(Paging, ANotchOfTheWheelTurnsOnePage)
{
    LoadPager();
    TurnWheel(WorldPosition(Find("view")), -1);
    Wait(1.2s);
    EXPECT_THAT(pages, ElementsAre(1));
}

TEST_F(Paging, ASwipeGoesOnFromWhereCodeHasMovedThePages)
{
    LoadPager();
    auto* snapper = Find<ScrollViewSnapper>("view");
    // Neither SlideTo nor ResetScroll adds to the list: it ends up with the swipes' pages alone, 4
    // from page 3 and 1 from page 0.
    snapper->SlideTo(3);
    Wait(0.4s);
    EXPECT_EQ(Position(), 1800);
    Swipe({-300, 0}, 0.2s);

    snapper->ResetScroll();
    EXPECT_EQ(snapper->CurrentSnapIndex(), 0);
    Swipe({-300, 0}, 0.2s);
    EXPECT_THAT(pages, ElementsAre(4, 1));
}

TEST_F(Paging, DotsAreReplacedAndTheButtonReports)
{
    LoadPager();
    auto* dots = Find<Vorlex::PageIndicatorController>("dots");
    dots->Init(7);
    dots->setProperty("indicatorSize", 15);
    dots->setProperty("padding", 5);
    // The second Init replaces the seven dots by four and uses the size and padding set in
    // between: 15 + 5 = 20 from dot to dot.
    dots->Init(4);
    dots->SetActivePage(1);

    std::vector<qreal> places;
    std::vector<bool> marks;
    for (const QQuickItem* dot : Find("dots")->childItems()) {
        places.push_back(LocalPosition(dot).x());
        marks.push_back(dot->property("color") == dots->property("indicatorColorActive"));
    }
    EXPECT_THAT(places, ElementsAre(-33, -13, 7, 27));
    EXPECT_THAT(marks, ElementsAre(false, true, false, false));

    auto* button = Find<NextButtonController>("next");
    // The button changes its own text when it reports, so "Next" has become "Close" after the tap.
    button->OnNext.Subscribe(button, &NextButtonController::SetClose);
    Tap("Next");
    EXPECT_TRUE(Sees("Close"));
    Screenshot("pager");
}

TEST_F(Paging, ThePointerDrivenPagerTurnsOnTapSwipeAndDrag)
{
    // Both directions have three pages, 500 wide or 400 high, and must give the same list.
    for (const bool isVertical : {false, true}) {
        QQuickItem* scene = LoadScene(QString(R"(Flickable {
            objectName: "view"; anchors.centerIn: parent; width: 500; height: 400
            contentWidth: %1 ? 500 : 1500; contentHeight: %1 ? 1200 : 400
            flickableDirection: %1 ? Flickable.VerticalFlick : Flickable.HorizontalFlick
            PagingScrollView { id: pager }
            PointHandler { onActiveChanged: active ? pager.PointerDown(point.scenePosition) : pager.PointerUp(point.scenePosition) }
        })")
                                          .arg(isVertical),
                                      {"Vorlex.Ui"});
        Find<PagingScrollView>("view")->PageChanged.Subscribe(NotePage());
        // The finger moves left for the next page, or up when the pager is vertical.
        const QPointF onward = isVertical ? QPointF(0, 1) : QPointF(-1, 0);

        // A tap leads to 1 and a quick swipe to 2, the last page, where neither another tap nor a
        // slow 100 back changes the page. A slow 350 back is more than half a page and leads to 1.
        // The final swipe has its axes swapped, runs across the pager and leaves it on 1.
        Swipe({}, 0.1s);
        Swipe(100 * onward, 0.2s);
        Swipe({}, 0.1s);
        Swipe(-100 * onward, 2s);
        Swipe(-350 * onward, 3s);
        Swipe(100 * QPointF(onward.y(), onward.x()), 0.2s);
        // The exchange empties the list for the second direction.
        EXPECT_THAT(std::exchange(pages, {}), ElementsAre(1, 2, 2, 1, 1)) << isVertical;
        EXPECT_EQ(Position(isVertical ? "contentY" : "contentX"), isVertical ? 400 : 500);
        Destroy(scene);
    }
}

TEST_F(Paging, PagesFitTheViewAndStartOverWhenShownAgain)
{
    QQuickItem* view = LoadScene(R"(Flickable {
        id: view; objectName: "view"; width: 300; height: 300; contentWidth: row.width; flickableDirection: Flickable.HorizontalFlick
        Row { id: row; Item { height: 1 } Item { height: 1 } }
        PagingResolutionScaler { content: [row] }
        ResetScrollOnStart {}
        Item { objectName: "dots"; FixedPageIndicator { indicatorTemplate: Rectangle {} } }
    })",
                                 {"Vorlex.Ui"});
    // The items in the row have no width of their own. The scaler gives them the view's 300, so
    // the content is 600 wide.
    LayOutNow(view);
    EXPECT_EQ(Position("contentWidth"), 600);
    EXPECT_EQ(Find("dots")->childItems().size(), 5);

    // Leaves the view on its second page, then hides and shows it: the scroll position and the
    // active dot both have to return to 0.
    view->setProperty("contentX", 300);
    Find<PageIndicatorController>("dots")->SetActivePage(1);
    SetActive(view, false);
    SetActive(view, true);
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Find<PageIndicatorController>("dots")->GetActivePage(), 0);
}

} // namespace
} // namespace Framewell
