/*
 * Loads the header bar and the tab strip as small QML scenes and drives their controllers
 * directly. Each test changes state through a controller or a tap, then checks what is in view,
 * how a control looks, or how many clicks its subscription counted. The header's controller is
 * taken from its singleton after the scene is loaded, the tabs' controller by object name.
 */
#include "home/header/HeaderController.h"
#include "home/header/TopBarButtonsController.h"
#include "tests/support/SceneTest.h"

namespace Vorlex {
namespace {

using namespace std::chrono_literals;
using HeaderTest = Testing::SceneTest;

TEST_F(HeaderTest, ShowsTheLogoOrATitleAndExactlyTheButtonsAskedFor)
{
    LoadScene("HeaderBar { width: 640 }", {"Vorlex.Home"});
    HeaderController& header = *HeaderController::Instance();

    header.SetLocalizedTitle("No such key");
    header.EnableButtons({HeaderButtonOption::Back, HeaderButtonOption::Chat});
    Step();
    EXPECT_TRUE(Sees("No such key") && Sees("HeaderBack") && Sees("HeaderChat"));
    EXPECT_FALSE(Sees("HeaderLogo") || Sees("HeaderStore"));
    Screenshot("header");

    // With no title and no buttons the logo returns. A title passed with false does not displace
    // it, although "12" is set last.
    header.SetLocalizedTitle("");
    header.EnableButtons({});
    header.SetTitle("12", false);
    EXPECT_TRUE(Sees("HeaderLogo"));
    EXPECT_FALSE(Sees("12") || Sees("HeaderBack") || Sees("HeaderChat"));
}

TEST_F(HeaderTest, ADisabledButtonIsDimmedAndTakesNoTap)
{
    LoadScene("HeaderBar { width: 640 }", {"Vorlex.Home"});
    HeaderController& header = *HeaderController::Instance();
    Engine::Button* settings = header.GetButton(HeaderButtonOption::Settings);
    int clicks = 0;
    settings->OnClick.Subscribe(settings, [&] { ++clicks; });
    header.EnableButtons({HeaderButtonOption::Settings});

    // One subscription serves both states: the tap while disabled leaves the count at 0, and the
    // tap after enabling brings it to 1.
    header.SetButtonEnabled(false, HeaderButtonOption::Settings);
    Tap(settings);
    EXPECT_EQ(clicks, 0);
    EXPECT_DOUBLE_EQ(settings->opacity(), 0.6);

    header.SetButtonEnabled(true, HeaderButtonOption::Settings);
    Tap(settings);
    EXPECT_EQ(clicks, 1);
}

TEST_F(HeaderTest, TheTappedTabGrowsAndReportsEveryTapUntilItIsReset)
{
    LoadScene("TopBarButtons { objectName: 'Tabs'; width: 592 }", {"Vorlex.Home"});
    auto* tabs = Find<TopBarButtonsController>("Tabs");
    const QList<QQuickItem*> buttons = tabs->Item()->childItems();
    int rightClicks = 0;
    tabs->onRightClicked.Subscribe(tabs, [&] { ++rightClicks; });
    tabs->LabelsTopButtons("Team", "League");

    // The second tap hits the tab that is already selected and still has to count. The wait gives
    // the height change time to happen before the two heights are compared.
    Tap("LEAGUE");
    Tap("LEAGUE");
    Wait(0.25s);
    EXPECT_EQ(rightClicks, 2);
    EXPECT_GT(buttons[1]->height(), buttons[0]->height());

    Tap("LEAGUE");
    tabs->ResetButtons();
    Wait(0.25s);
    EXPECT_GT(buttons[0]->height(), buttons[1]->height());
    EXPECT_TRUE(buttons[0]->property("selected").toBool());
}

} // namespace
} // namespace Vorlex
