/*
 * Feeds help center events to the game's adapter and checks the analytics lines that reach the
 * server.
 */
#include "connector/settings/EventRequests.h"
#include "helpcenter/VorlexQorCenter.h"
#include "tests/support/gameserver/GameServerTest.h"

namespace Testing {
namespace {

using namespace QorCenterTool;

using HelpCenterAnalytics = LoggedInTest;

// Five events give three lines: the view interaction and the closing of the article are not
// logged. In the article's name, letters become lower case and the comma, spaces and line break
// each become an underscore, so ", " turns into two.
TEST_F(HelpCenterAnalytics, OpeningReadingAndClosingAreLoggedOneLineEach)
{
    Vorlex::VorlexQorCenter adapter;
    for (const auto& [element, type] : std::vector<std::pair<QString, QorCenterEventType>>{
             {"Main", QorCenterEventType::QorCenterOpen},
             {"View_Qor Center", QorCenterEventType::Interaction},
             {"Article_Coins, ink\nand chips", QorCenterEventType::ToggleOn},
             {"Article_Coins, ink\nand chips", QorCenterEventType::ToggleOff},
             {"Main", QorCenterEventType::QorCenterClose}})
        adapter.OnInteractionHandler(nullptr, QorCenterEventArgs(element, type));
    Settle();

    QStringList lines;
    // Drops the text before the first comma, which this test leaves unchecked, and keeps the rest
    // of the line.
    for (const SentRequest& sent : server.SentTo("game/common/events"))
        lines.append(sent.As<TessaroConnector::RequestRegisterEvents>().events[0].section(',', 1));
    EXPECT_THAT(lines,
                testing::ElementsAre("4001,qor_center,main,open", "4002,qor_center,article_coins__ink_and_chips,open",
                                     "4003,qor_center,main,close"));
}

} // namespace
} // namespace Testing
