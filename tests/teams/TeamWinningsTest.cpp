/*
 * Checks how the winnings of a team game are split, and that the result popup does not pay them a
 * second time. The split is checked as plain arithmetic. The popup test first lets the backend
 * credit the player's share, as the server does after the last round, and then expects the balance
 * to stay there through two claims and a defeat.
 */
#include "framework/effects/ParticleBurst.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "teams/games/TeamGameWonPopup.h"
#include "tests/journeys/Journey.h"

namespace Vorlex {
namespace {

using namespace Testing;
using Vantorra::CommerceMethods;

TEST(TeamWinningsSplit, ThePlayerGetsTheStakeBackAtLeast)
{
    struct Case {
        int bet;
        double odds;
        TeamWinnings split;
    };
    // The total drops fractions, and the player gets half of it or the stake, whichever is more:
    // 25 at 1.5 makes 37, half is 18, so the player gets 25 and the team 12. For 50 at 2.5 both
    // get 62 of 125, and the odd chip goes to nobody.
    const std::vector<Case> table{
        {100, 1.4, {140, 100, 40}}, {10, 3.0, {30, 15, 15}}, {25, 1.5, {37, 25, 12}}, {50, 2.5, {125, 62, 62}}};
    for (const auto& [bet, odds, expected] : table) {
        const TeamWinnings split = TeamWinnings::For(bet, odds);
        EXPECT_EQ(std::tie(split.total, split.player, split.team),
                  std::tie(expected.total, expected.player, expected.team))
            << bet << " at " << odds;
    }
}

using TeamResultPopup = Journey;

TEST_F(TeamResultPopup, AVictoryPaysOnceAndADefeatHasNothingToClaim)
{
    LaunchAsNewPlayer();
    // The balance before means something only once the wallet has been read from the server.
    ASSERT_TRUE(Eventually([] { return CommerceMethods::GetCachedCommerceWalletChips() != nullptr; }));
    const qint64 before = CommerceMethods::AvailableChips();
    // The server pays the player's share with the game's last round, and the app may have read that balance since.
    backend.Credit(backend.IdOf("anna"), {Backend::Currency::Chips, 100});
    // The credit happens on the backend alone, so the app has to ask for the balance again.
    CommerceMethods::UpdateAvailableChips();
    ASSERT_TRUE(Eventually([&] { return CommerceMethods::AvailableChips() == before + 100; }));
    Vantorra::TeamGame game;
    game.id = 4711;
    game.betAmount = 100;
    game.odds = 1.4;

    // The second opening shows the same game again, and its claim must not change the balance
    // either.
    for (int opening = 0; opening < 2; ++opening) {
        TeamGameWonPopup::OpenWin(game);
        ASSERT_TRUE(Reaches("TeamGameWonPopup"));
        Wait(5s);
        if (opening == 0)
            Screenshot("team-result-win");
        Tap("ClaimWinnings");
        if (opening == 0) {
            // The player's share flies off in chips.
            Wait(0.3s);
            EXPECT_TRUE(Find<Framewell::ParticleBurst>("ClaimedBurst")->IsPlaying());
            Screenshot("team-result-claim");
        }
        Wait(2s);
        // The popup may have closed by itself after the claim, so its close button is used only if
        // it is still on top.
        if (TopScreen() == "TeamGameWonPopup")
            Tap("CloseWin");
        ASSERT_TRUE(Reaches("MainView"));
        EXPECT_EQ(CommerceMethods::AvailableChips(), before + 100) << opening;
    }

    TeamGameWonPopup::OpenDefeat(game);
    ASSERT_TRUE(Reaches("TeamGameWonPopup"));
    Wait(5s);
    EXPECT_FALSE(Sees("ClaimWinnings"));
    Screenshot("team-result-defeat");
    Tap("CloseDefeat");
    ASSERT_TRUE(Reaches("MainView"));
    EXPECT_EQ(CommerceMethods::AvailableChips(), before + 100);
}

} // namespace
} // namespace Vorlex
