/*
 * Shows how a team game ended and lets the winner claim the player's share of the chips. The game
 * is stored and its panel chosen before the screen is pushed. A win then runs a chain of delayed
 * steps: the total rolls up, the team's share leaves it, the player's share follows, and the claim
 * button appears. Claiming plays its own short animation, then records the game as claimed, adds
 * the chips locally and closes. That record is kept by game id in FilePersistantManager, and each
 * new claim is checked against it.
 */
#include "teams/games/TeamGameWonPopup.h"

#include "account/pictures/AvatarFlagResources.h"
#include "connector/environment/FilePersistantManager.h"
#include "framework/core/Numbers.h"
#include "framework/effects/AnimateLabel.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/transitions/SceneObjectExtensions.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/animation/Tweens.h"

namespace Vorlex {

using namespace Vantorra;
using Engine::Seconds;
using Engine::SetActive;
using Framewell::Localize;
using Framewell::LocalizeCount;
using Framewell::SceneObjectExtensions::CustomActivate;
using TessaroConnector::FilePersistantManager;

namespace {

// As long as each roll of the split, 1.5 seconds, so that a step starts when the roll before it
// ends. The two have to change together.
constexpr Seconds kStep{1.5};

QString ClaimedKey(qint64 gameId)
{
    return TeamGameWonPopup::kClaimedKey + QString::number(gameId);
}

} // namespace

TeamWinnings TeamWinnings::For(int bet, double odds)
{
    // The server's odds and bet may make a total beyond what a count of chips holds, which stops at its limit.
    const int total = Framewell::Numbers::TruncatedTo<int>(bet * odds);
    const int half = total / 2;
    // The player gets at least the bet back. A bet of 10 at odds of 3 makes 30, shared 15 and 15;
    // at odds of 1.5 it makes 15, whose half of 7 is below the bet, so the player gets 10 and the
    // team 5. When an odd total is halved, the last chip is in neither share.
    if (half < bet)
        return {.total = total, .player = bet, .team = Framewell::Numbers::SaturatingDifference(total, bet)};
    return {.total = total, .player = half, .team = half};
}

void TeamGameWonPopup::OpenWin(const TeamGame& teamGame)
{
    // The game is set before the push, because OnShown reads m_won, the bet and the odds.
    // OpenDefeat and OpenDraw keep the same order.
    Get().SetWin(teamGame);
    Get().PushScreen();
}

void TeamGameWonPopup::OpenDefeat(const TeamGame& teamGame)
{
    Get().SetDefeat(teamGame);
    Get().PushScreen();
}

void TeamGameWonPopup::OpenDraw(const TeamGame& teamGame)
{
    Get().SetDraw(teamGame);
    Get().PushScreen();
}

bool TeamGameWonPopup::IsClaimed(qint64 gameId)
{
    return FilePersistantManager::IsKeyOnValue(ClaimedKey(gameId));
}

void TeamGameWonPopup::SetGame(const TeamGame& teamGame, QQuickItem* panel)
{
    SetActive(m_winPopup, panel == m_winPopup);
    SetActive(m_defeatPopup, panel == m_defeatPopup);
    SetActive(m_drawPopup, panel == m_drawPopup);
    betAmount = teamGame.betAmount;
    odds = teamGame.odds;
    m_gameId = teamGame.id;
    // OnShown and ClaimPressed both go by this flag, so the panel chosen here decides whether
    // there is anything to claim.
    m_won = panel == m_winPopup;
}

void TeamGameWonPopup::SetWin(const TeamGame& teamGame)
{
    SetGame(teamGame, m_winPopup);
    const auto& me = teamGame.player1User;
    const auto details = me ? me->teamDetails : std::nullopt;
    if (m_teamIcon)
        m_teamIcon->SetSource(details ? AvatarFlagResources::GetTeamAvatarFromId(details->icon)
                                      : AvatarFlagResources::GetDefaultTeamAvatar());
    if (m_teamname)
        m_teamname->SetText(details ? details->name.value_or(QString()) : QString());
    if (m_userImage)
        m_userImage->SetImage(UserMethods::Player());
}

void TeamGameWonPopup::SetDefeat(const TeamGame& teamGame)
{
    // Has to come first, as the text below reads the betAmount it stores.
    SetGame(teamGame, m_defeatPopup);
    if (m_defeatText)
        m_defeatText->SetText(LocalizeCount("TEAM_GAME_DEFEAT_DESCRIPTION_POPUP_VICTORY", betAmount));
}

void TeamGameWonPopup::SetDraw(const TeamGame& teamGame)
{
    SetGame(teamGame, m_drawPopup);
    if (m_drawText)
        m_drawText->SetText(LocalizeCount("TEAM_GAME_DRAW_DESCRIPTION_POPUP_VICTORY", betAmount));
}

void TeamGameWonPopup::Play(Framewell::ParticleBurst* particles)
{
    if (particles)
        particles->Play();
}

void TeamGameWonPopup::OnWillShow()
{
    // Clears what an earlier showing may have left: running particles, the claim button and old
    // amounts.
    for (Framewell::ParticleBurst* particles : {m_claimedParticles, m_chipParticlesUser, m_chipParticlesTeam})
        if (particles)
            particles->Stop();
    SetActive(m_claimButton, false);
    CustomActivate(m_splittingWinningsText, true);
    SetActive(m_claimedAmountText, false);
    for (Engine::Label* label : {m_teamEarningAmount, m_userEarningAmount, m_totalEarningAmount})
        if (label)
            label->SetText("0");
}

void TeamGameWonPopup::OnShown()
{
    // Only a victory pays, and only once: the defeat and draw panels are closed, not claimed.
    if (!m_won)
        return;
    // With a bet of 10 at odds of 3, the total rolls from 0 to 30 here, then down to 15 as the
    // team takes its share, and to 0 as the player does.
    Roll(m_totalEarningAmount, 0, TeamWinnings::For(betAmount, odds).total, 1.5);
    Invoke(&TeamGameWonPopup::AnimateSplittingTeam, kStep);
}

void TeamGameWonPopup::Roll(Engine::Label* label, qint64 from, qint64 to, double seconds)
{
    if (!label)
        return;
    // RollOrShow takes the target before the start, the reverse of this method's own order.
    Framewell::AnimateLabel::RollOrShow(label, to, int(from), Seconds(seconds));
}

void TeamGameWonPopup::AnimateSplittingTeam()
{
    const TeamWinnings split = TeamWinnings::For(betAmount, odds);
    Play(m_chipParticlesTeam);
    Roll(m_teamEarningAmount, 0, split.team, 1.5);
    Roll(m_totalEarningAmount, split.total, split.player, 1.5);
    Invoke(&TeamGameWonPopup::AnimateSplittingUser, kStep);
}

void TeamGameWonPopup::AnimateSplittingUser()
{
    Play(m_chipParticlesUser);
    // Settled one step before the claim button appears, since both the claimed amount on show and
    // the chips added in ClaimFinished come from it.
    _userWinnings = TeamWinnings::For(betAmount, odds).player;
    Roll(m_userEarningAmount, 0, _userWinnings, 1.5);
    Roll(m_totalEarningAmount, _userWinnings, 0, 1.5);
    Invoke(&TeamGameWonPopup::SplittingFinished, kStep);
}

void TeamGameWonPopup::SplittingFinished()
{
    CustomActivate(m_splittingWinningsText, false);
    // A win opened again after its claim still plays the split, but ends with a disabled button
    // that says so.
    const bool claimed = IsClaimed(m_gameId);
    if (m_claimButton)
        m_claimButton->SetInteractable(!claimed);
    if (m_claimButtonText)
        m_claimButtonText->SetText(Localize(claimed ? "TEAM_GAME_WON_POPUP_CLAIMED" : "TEAM_GAME_WON_POPUP_CLAIM"));
    CustomActivate(m_claimButton, true);
}

void TeamGameWonPopup::ClaimPressed()
{
    Engine::Shielded([&] {
        if (!m_won || IsClaimed(m_gameId) || (m_claimButton && !m_claimButton->IsInteractable()))
            return;
        if (m_claimButton) {
            // The claim is recorded only a second later, in ClaimFinished. Until then the disabled
            // button is what turns a second press away.
            m_claimButton->SetInteractable(false);
            Engine::Tweens::Fade(m_claimButton, 0.5, Seconds(0.4));
        }
        if (m_claimButtonText)
            m_claimButtonText->SetText(Localize("TEAM_GAME_WON_POPUP_CLAIMING"));
        Roll(m_totalEarningAmount, _userWinnings, 0, 2);
        Play(m_claimedParticles);
        // An item's position is relative to its parent, so the target's origin is first mapped
        // into the parent's coordinates.
        if (m_chipsAmountGained && m_particlesTarget)
            m_chipsAmountGained->setPosition(m_chipsAmountGained->parentItem()->mapFromItem(m_particlesTarget, {}));
        if (m_claimedAmountText) {
            m_claimedAmountText->SetText("+" + Framewell::LocalizationManager::Integer(_userWinnings));
            CustomActivate(m_claimedAmountText, true);
        }
        Invoke(&TeamGameWonPopup::ClaimFinished, Seconds(1));
    });
}

void TeamGameWonPopup::ClaimFinished()
{
    // Remembered before the chips move, so that no second opening pays again.
    if (!IsClaimed(m_gameId)) {
        FilePersistantManager::SetKeyOnValue(ClaimedKey(m_gameId));
        CommerceMethods::UpdateChipsLocally(_userWinnings);
        // The server paid at the game's last round, and a balance read since may hold the winnings already.
        CommerceMethods::UpdateAvailableChips();
    }
    Close();
}

void TeamGameWonPopup::Close()
{
    Engine::Shielded([&] {
        // The player may have closed the popup while the claim was still finishing. Without this
        // check, the late call would pop whichever screen is on top by then.
        if (Framewell::NavigationManager::Instance()->IsActiveView(View()))
            Framewell::NavigationManager::Instance()->Pop();
    });
}

} // namespace Vorlex
