/*
 * Shows the result of a league week and pays the player's coins. Open fills both tables and the
 * amount before pushing the screen; the player goes from the team ranking to the member ranking
 * and then claims. A claim runs on timers: the amount rolls up, the coins are booked on the
 * device, then the team view opens and the server is told. A stored key for each team and week
 * keeps the coins from being booked twice. The same league is also passed to the promotion popup,
 * which decides whether it has news.
 */
#include "teams/league/TeamRewardPopup.h"

#include "account/pictures/AvatarFlagResources.h"
#include "connector/environment/FilePersistantManager.h"
#include "framework/core/Numbers.h"
#include "framework/effects/AnimateLabel.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Clock.h"
#include "teams/league/LeagueViewController.h"
#include "teams/league/TeamPromoteDemotePopup.h"
#include "teams/team/TeamMemberInfoController.h"
#include "teams/team/TeamViewController.h"

namespace Vorlex {

using namespace Vantorra;
using Engine::Seconds;
using Engine::SetActive;
using Framewell::LocalizationManager;
using Framewell::Localize;
using TessaroConnector::FilePersistantManager;

namespace {

// Joins the prefix, the id of the player's present team and the week's start, so each week of each
// team has its own mark. IsClaimed and AddCoinsLocally must build the same key; without a team the
// id part is 0.
QString ClaimedKey(const TeamLeague& league)
{
    const auto team = TeamplayMethods::team();
    return TeamRewardPopup::kClaimedKey + QString("%1_%2").arg(team ? team->teamId : 0).arg(league.startDate);
}

} // namespace

// A podium place

void TeamPodiumCell::SetupWithTeam(const Team& team)
{
    // Undoes an earlier SetupEmpty, as the same podium cells serve every league.
    SetActive(Item(), true);
    if (m_scoreText)
        m_scoreText->SetText(Framewell::LocalizationManager::Integer(team.stats ? team.stats->score : 0));
    if (m_teamName)
        m_teamName->SetText(team.name);
    if (m_teamIcon)
        m_teamIcon->SetSource(AvatarFlagResources::GetTeamAvatarFromId(team.icon));
}

void TeamPodiumCell::SetupEmpty()
{
    SetActive(Item(), false);
}

// A member's row

void TeamMemberCellController::SetCellData(int position, const TeamMember& member)
{
    // A copy for OnClick, so the row does not depend on the league's list staying alive.
    teamMember = member;
    if (m_position)
        m_position->SetText(Framewell::LocalizationManager::Integer(position));
    if (m_teamName)
        Framewell::EmojiTextExtension::DoEmojiText(
            m_teamName,
            member.user ? LocalizationManager::ToUpper(member.user->username.value_or(QString())) : QString());
    if (m_score)
        m_score->SetText(Framewell::LocalizationManager::Integer(member.stats.score));
    // No reward leaves the label blank, which differs from a reward of 0.
    if (m_coinReward)
        m_coinReward->SetText(member.reward ? Framewell::LocalizationManager::Integer(member.reward->amount)
                                            : QString());
    if (m_avatar)
        m_avatar->SetImage(member.user);
    const auto player = UserMethods::Player();
    // Marks the player's own row by user id; without a signed-in player no row is marked.
    SetPlace(position, player && member.Is(player->userId));
}

void TeamMemberCellController::OnClick()
{
    Engine::Shielded([&] {
        if (teamMember)
            TeamMemberInfoController::Open(*teamMember, true);
    });
}

// The popup

void TeamRewardPopup::Open(const std::shared_ptr<TeamLeague>& league)
{
    // Must come before the push, because OnWillShow writes the amount that is worked out here.
    Get().SetupWithTeamLeague(league);
    Get().PushScreen();
}

bool TeamRewardPopup::IsClaimed(const TeamLeague& league)
{
    return FilePersistantManager::IsKeyOnValue(ClaimedKey(league));
}

void TeamRewardPopup::DestroyCells()
{
    // Holds the rows of both tables and the separator, so one pass clears them all.
    for (QQuickItem* cell : std::exchange(m_cells, {}))
        Engine::Destroy(cell);
}

void TeamRewardPopup::SetupWithTeamLeague(const std::shared_ptr<TeamLeague>& league)
{
    m_league = league;
    // A week without a reward for the player pays the default, never the amount of another week.
    m_coinsGained = kDefaultCoins;
    if (!league)
        return;
    if (const auto* resources = AvatarFlagResources::Instance()) {
        if (m_glowBackground)
            resources->SetColorToDivision(m_glowBackground, league->division, 0.5F);
        if (m_leagueBackgroundGradient)
            resources->SetGradientToDivision(m_leagueBackgroundGradient, league->division);
    }
    if (m_leagueLogoImage)
        m_leagueLogoImage->SetSource(AvatarFlagResources::GetLeagueLogo(league->division));
    if (m_leagueTrophyImage)
        m_leagueTrophyImage->SetSource(AvatarFlagResources::GetLeagueTrophy(league->division));

    // The next line overwrites the list, and the old items could then no longer be found to
    // destroy.
    DestroyCells();
    m_cells = LeagueViewController::BuildTable(league->teams, m_scrollContent, m_teamRowTemplate, m_separatorTemplate);
    // Runs over the cells, not the teams: with three cells and two teams, the third cell is
    // hidden.
    for (int place = 0; place < m_podiumCells.size(); ++place) {
        if (place < int(league->teams.size()) && league->teams[place])
            m_podiumCells[place]->SetupWithTeam(*league->teams[place]);
        else
            m_podiumCells[place]->SetupEmpty();
    }

    const auto team = TeamplayHelper::GetMyTeamFromList(league->teams);
    // Without the player's team in the league, the member table stays empty, the default amount
    // stands and no promotion is considered.
    if (!team)
        return;
    int position = 0;
    for (const TeamMember& member : team->members) {
        if (!m_memberRowTemplate || !m_memberScrollContent)
            break;
        QQuickItem* row = Engine::Instantiate(m_memberRowTemplate, m_memberScrollContent);
        Engine::GetComponent<TeamMemberCellController>(row)->SetCellData(++position, member);
        // Added to the same list as the team rows, so DestroyCells removes the member rows too.
        m_cells.push_back(row);
    }
    if (m_teamIcon)
        m_teamIcon->SetSource(AvatarFlagResources::GetTeamAvatarFromId(team->icon));
    if (m_teamNameText)
        m_teamNameText->SetText(team->name);
    if (m_teamPlacementText)
        m_teamPlacementText->SetText(Framewell::LocalizationManager::Integer(team->stats ? team->stats->position : 0));
    if (m_teamCountText)
        m_teamCountText->SetText("/" + Framewell::LocalizationManager::Integer(league->teams.size()));
    if (m_teamChipCount)
        m_teamChipCount->SetText(Framewell::LocalizationManager::Integer(team->stats ? team->stats->score : 0));
    // The amount is clamped to the range of int rather than wrapped when it is too large.
    if (const TeamMember me = TeamplayHelper::GetPlayerTeamMemberFromTeam(*team); me.reward)
        m_coinsGained = Framewell::Numbers::ClampedTo<int>(me.reward->amount);
    // The promotion popup compares this week's division with the team's present one and keeps the
    // answer until it is opened.
    TeamPromoteDemotePopup::SetTeamLeague(league);
}

void TeamRewardPopup::OnWillShow()
{
    // Allows a new claim; ClaimPressed sets this and nothing else here clears it.
    m_claiming = false;
    // Brings the popup back to the front after SendBehindOnceTransitionEnds put it behind its
    // siblings.
    Engine::SetAsLastSibling(View()->Item());
    if (m_coinParticles)
        m_coinParticles->Stop();
    if (m_earningAmount)
        m_earningAmount->SetText(Framewell::LocalizationManager::Integer(m_coinsGained));
    SetActive(m_teamTable, true);
    SetActive(m_memberTable, false);
    // CloseDialog hides this button, so each showing has to bring it back.
    SetActive(m_closeDialogButton, true);
}

void TeamRewardPopup::OnShown()
{
    // Read from the device's store, so a week already claimed shows a disabled button even after a
    // restart.
    const bool claimed = m_league && IsClaimed(*m_league);
    if (m_claimButton)
        m_claimButton->SetInteractable(!claimed);
    if (m_claimButtonText)
        m_claimButtonText->SetText(Localize(claimed ? "TEAM_GAME_WON_POPUP_CLAIMED" : "TOURNAMENT_CLAIM_PRICE_BUTTON"));
}

Engine::AnimationPlayer* TeamRewardPopup::TransitionPlayer() const
{
    // An animation set from outside wins; otherwise the player on the popup's own item is used,
    // which may be absent.
    return m_transitionAnimation ? m_transitionAnimation : Engine::GetComponent<Engine::AnimationPlayer>(Item());
}

Engine::Clip* TeamRewardPopup::TransitionClip() const
{
    const auto* player = TransitionPlayer();
    return player ? player->Find(kTransitionClip) : nullptr;
}

void TeamRewardPopup::ContinueFromTeamRanking()
{
    Engine::Shielded([&] {
        // Both tables are active during the transition; the team table goes once it has ended.
        SetActive(m_memberTable, true);
        auto* player = TransitionPlayer();
        Engine::Clip* clip = TransitionClip();
        // With nothing to play, the tables are switched at once and the popup keeps its place in
        // front.
        if (!player || !clip) {
            SetActive(m_teamTable, false);
            return;
        }
        player->Play(clip);
        StartRoutine(SendBehindOnceTransitionEnds());
    });
}

Engine::Routine TeamRewardPopup::SendBehindOnceTransitionEnds()
{
    auto* player = TransitionPlayer();
    // Waits for the player to stop; hiding the table any earlier would cut it out of the running
    // transition.
    co_await Engine::Until([player] { return !player->IsPlaying(); });
    // The table of teams has gone; the member popup opened from a row must come in front.
    SetActive(m_teamTable, false);
    Engine::SetAsFirstSibling(View()->Item());
}

void TeamRewardPopup::OnHidden()
{
    // The next showing begins with the table of teams.
    if (Engine::Clip* clip = TransitionClip()) {
        // A clip was found, so the player exists too.
        TransitionPlayer()->Stop();
        clip->time = {};
        // Rewinding alone moves nothing; sampling at time zero puts the animated items back in
        // their first pose.
        clip->Sample();
    }
}

void TeamRewardPopup::ClaimPressed()
{
    Engine::Shielded([&] {
        // Sets the mark and reads its old value in one step, so a second press before the next
        // showing starts no second set of timers.
        if (std::exchange(m_claiming, true))
            return;
        if (m_claimButton)
            m_claimButton->SetInteractable(false);
        if (m_earningAmount)
            if (auto* roll = Engine::GetComponent<Framewell::AnimateLabel>(m_earningAmount))
                roll->Animate(0, m_coinsGained, Seconds(2));
        if (m_coinParticles)
            m_coinParticles->Play();
        Invoke(&TeamRewardPopup::AddCoinsLocally, Seconds(2));
        // One second after the booking, so the final amount can be seen before the popup gives
        // way.
        Invoke(&TeamRewardPopup::ClaimFinished, Seconds(3));
    });
}

void TeamRewardPopup::AddCoinsLocally()
{
    // Once per league week, however often the popup opens before the server has heard of the claim.
    if (!m_league || IsClaimed(*m_league))
        return;
    // The mark is written before the coins are added, so a stop between the two cannot lead to a
    // second payment.
    FilePersistantManager::SetKeyOnValue(ClaimedKey(*m_league));
    CommerceMethods::UpdateCoinsLocally(m_coinsGained);
}

void TeamRewardPopup::ClaimFinished()
{
    CloseDialog();
    // The server hears of the claim only now; until then the stored key alone records it.
    TeamplayMethods::ClaimLeaguePrice();
}

void TeamRewardPopup::CloseDialog()
{
    Engine::Shielded([&] {
        // Hidden at once so that it cannot be pressed again while the team view opens.
        SetActive(m_closeDialogButton, false);
        TeamViewController::Open();
    });
}

} // namespace Vorlex
