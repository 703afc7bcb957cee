/*
 * Checks the invitation popup: that it builds the cells its configuration names, that sharing
 * fills in the player's name and a team, and that texts without a translation appear as their
 * keys. Each test starts with a launched player and opens the popup itself.
 */
#include "social/invites/InviteCells.h"
#include "framework/offers/ModalNavigationController.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;

class InviteCells : public Journey {
protected:
    void SetUp() override { LaunchAsNewPlayer("anna"); }

    static void OpenPopup()
    {
        // The title is a localization key, and the names choose which cell configurations the
        // popup shows.
        Framewell::ModalNavigationController::Get().CreateCellView(Framewell::CellListConfig{
            .title = "TEAM_INVITE_TITLE",
            .cellConfigName = {"SearchFriends", "InviteVorlexFriends", "InviteFacebookFriends", "InviteFriendToVorlex"},
            .closeAvailableAfter = 0});
    }

    /// The cell that shows that text.
    template <class Cell = InviteFriendsCellScript>
    Cell* CellOf(const QString& text)
    {
        // Climbs from the item with the text through its parents to the nearest one that carries
        // the component. Null comes back if the text is not in view or no parent has it, so
        // callers check first.
        for (QQuickItem* item = FindInView(text); item; item = item->parentItem()) {
            if (auto* cell = Engine::GetComponent<Cell>(item))
                return cell;
        }
        return nullptr;
    }
};

TEST_F(InviteCells, ThePopupShowsTheCellsOfItsConfigurationAndSharesATeamInvitation)
{
    OpenPopup();
    ASSERT_TRUE(EventuallySees("Friends in Vorlex"));
    EXPECT_TRUE(Sees("Invite your friends from Facebook"));
    EXPECT_TRUE(Sees("User name")) << "the search box's placeholder";
    Wait(1s);
    Screenshot("invite-cells");

    // Without a team the team's name is empty.
    ASSERT_NE(CellOf("Anyone else"), nullptr);
    // The button is searched for below this cell's item, so that another cell's button is not hit.
    Tap(CellOf("Anyone else")->Item()->findChild<QQuickItem*>("InviteCellButton"));
    EXPECT_TRUE(EventuallySees("Download Vorlex"));
    // The two spaces after "team" enclose the empty team name.
    EXPECT_TRUE(Sees("anna wants you in the team  on Vorlex. Get the game and join!\n"
                     "@playvorlex #vorlex https://vorlex.example/download"));
}

TEST_F(InviteCells, DescriptionsWithoutATranslationShowTheirKeys)
{
    OpenPopup();
    ASSERT_TRUE(EventuallySees("Friends in Vorlex"));
    auto* cell = CellOf<VorlexInviteFriendsCellScript>("Friends in Vorlex");
    ASSERT_NE(cell, nullptr);
    // Fills a cell that is already on screen with new data, so its texts must change in place.
    cell->Initialize({.name = "Unknown",
                      .description1 = "NO_SUCH_KEY",
                      .description2 = "NOR_THIS",
                      .icon = {},
                      .cellTemplate = "VorlexInviteFriendsCell"});
    EXPECT_TRUE(Sees("NO_SUCH_KEY"));
    EXPECT_TRUE(Sees("NOR_THIS"));
}

} // namespace
} // namespace Vorlex
