/*
 * Fills a team panel, its member slots and a side-by-side view of two teams. Each slot shows a
 * member, an invitation or a vacant place, and that state decides what a click opens.
 * `ResetTeamData` blanks the panel and starts the spinner; `SetTeamData`, `SetLeagueData` and the
 * player methods then fill in their own parts, with `SetLeagueData` stopping the spinner. Place
 * and league size depend on each other: `SetTeamData` hides the place while no size is known, and
 * `SetLeagueData` shows it again.
 */
#include "teams/team/TeamInfoController.h"

#include "account/pictures/AvatarFlagResources.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "teams/team/TeamInviteController.h"
#include "teams/team/TeamMemberInfoController.h"

namespace Vorlex {

using namespace Vantorra;
using Engine::SetActive;
using Framewell::Localize;
using Framewell::LocalizeCount;

namespace {

void SetLabel(Engine::Label* label, const QString& text)
{
    // Accepts a missing label, so layouts that leave some labels out can share this code.
    if (label)
        label->SetText(text);
}

/// What a player wrote: a name or a description.
void SetWritten(Engine::Label* label, const QString& text)
{
    if (label)
        Framewell::EmojiTextExtension::DoEmojiText(label, text);
}

QString ShownName(const std::shared_ptr<VorlexUser>& user)
{
    // A missing user and a user without a name both give an empty text.
    return user ? user->usernameStripped().value_or(QString()) : QString();
}

} // namespace

// A member slot

void TeamPlayerAvatarController::SetUserData(const TeamMember& member, int score)
{
    teamMember = member;
    invitePlayer = vacantPlayer = false;
    m_state = State::Member;
    // A slot without both faces keeps its look; only its data change.
    if (m_profile && m_invite) {
        SetActive(m_profile, true);
        SetActive(m_invite, false);
        SetBackground(m_playerColor);
    }
    // Needed because a slot that was vacant before has its button switched off.
    if (m_button)
        m_button->SetInteractable(true);
    if (m_avatarImage)
        m_avatarImage->SetImage(member.user, false);
    SetWritten(m_username, ShownName(member.user));
    SetLabel(m_chips, Framewell::LocalizationManager::Integer(score));

    const auto team = TeamplayMethods::team();
    // The promote actions are shown only when the player is in a team, is its captain, and the
    // member belongs to that same team. A member without a user or team details fails the test, so
    // the actions stay hidden.
    hidePromoteActionsMemberDetails =
        !(TeamplayHelper::IsInTeam() && TeamplayHelper::IsTeamCaptain() && team && member.user
          && member.user->teamDetails && member.user->teamDetails->teamId == team->teamId);
}

void TeamPlayerAvatarController::SetInvitePlayer()
{
    invitePlayer = true;
    vacantPlayer = false;
    m_state = State::Invite;
    ShowInviteFace(m_inviteSprite, "Invite", true);
}

void TeamPlayerAvatarController::SetVacantPlayer()
{
    invitePlayer = false;
    vacantPlayer = true;
    m_state = State::Vacant;
    ShowInviteFace(m_vacantSprite, "TEAM_INFO_VACANT", false);
}

void TeamPlayerAvatarController::ShowInviteFace(const QString& sprite, const QString& key, bool interactable)
{
    // Forgets the previous member, so that `Username` returns nothing, a score update passes this
    // slot over and a click cannot open the old member's details.
    teamMember.reset();
    SetActive(m_profile, false);
    SetActive(m_invite, true);
    // Upper case is applied after translation, since the key itself has to stay unchanged for the
    // lookup.
    SetLabel(m_inviteText, Framewell::LocalizationManager::ToUpper(Localize(key)));
    if (m_inviteButton)
        m_inviteButton->setProperty("name", sprite);
    SetBackground(kInviteTint);
    if (m_button)
        m_button->SetInteractable(interactable);
}

void TeamPlayerAvatarController::SetBackground(const QColor& color)
{
    // The colour is set by property name, so the background item must declare `color`; on an item
    // without it Qt would only add a dynamic property that draws nothing.
    if (m_background)
        m_background->setProperty("color", color);
}

std::optional<QString> TeamPlayerAvatarController::Username() const
{
    // Empty for invitation and vacant slots and for a member without a user. The user's own name
    // may be absent as well.
    if (!teamMember || !teamMember->user)
        return std::nullopt;
    return teamMember->user->username;
}

void TeamPlayerAvatarController::OnClick()
{
    Engine::Shielded([&] {
        // A vacant slot matches neither branch, so clicking it does nothing.
        if (invitePlayer)
            TeamInviteController::Open();
        else if (teamMember)
            TeamMemberInfoController::Open(*teamMember, hidePromoteActionsMemberDetails);
    });
}

// The panel

void TeamInfoController::ResetTeamData()
{
    SetActive(m_spinningLoader, true);
    SetLabel(m_teamName, {});
    SetLabel(m_teamDescription, {});
    if (m_teamAvatar)
        m_teamAvatar->SetSource(AvatarFlagResources::GetDefaultTeamAvatar());
    SetLabel(m_teamWinsLosses, {});
    SetActive(m_placeTextObject, false);
    SetLabel(m_teamChips, "0");
    SetLabel(m_currentPlace, {});
    SetLabel(m_totalPlace, {});
    // The first slot gets a nameless member with score 0 instead of a vacant face. The call below
    // starts at 1 and turns the remaining slots vacant.
    if (!m_members.isEmpty()) {
        TeamMember empty;
        empty.user = std::make_shared<VorlexUser>();
        m_members.front()->SetUserData(empty, 0);
    }
    SetPlayerData(1, {}, false);
}

void TeamInfoController::SetTeamData(const Team& team)
{
    SetWritten(m_teamName, team.name);
    SetWritten(m_teamDescription, team.description);
    if (m_teamAvatar)
        m_teamAvatar->SetSource(AvatarFlagResources::GetTeamAvatarFromId(team.icon));
    // The popup variant leaves out wins and losses. Elsewhere a team without stats is shown with
    // those of a default `LeagueStats`.
    if (!m_teamInfoPopup) {
        const LeagueStats stats = team.stats.value_or(LeagueStats{});
        SetLabel(m_teamWinsLosses,
                 LocalizeCount("TEAM_TABLE_WINS_NUMBER", stats.won) + "   "
                     + LocalizeCount("TEAM_TABLE_LOSSES_NUMBER", stats.lost));
    }
    SetLabel(m_teamChips, team.stats ? Framewell::LocalizationManager::Integer(team.stats->score) : "0");
    SetLabel(m_currentPlace, team.stats ? Framewell::LocalizationManager::Integer(team.stats->position) : QString());
    // A place means little without the number of teams, so it stays hidden until `SetLeagueData`
    // has written the total.
    if (m_totalPlace && m_totalPlace->Text().isEmpty())
        SetActive(m_currentPlace, false);
    if (const auto* resources = AvatarFlagResources::Instance(); resources && m_divisionBackgroundGradient)
        resources->SetGradientToDivision(m_divisionBackgroundGradient, team.division);
    SetActive(m_placeTextObject, team.leagueId != Team::kNoLeague);
}

void TeamInfoController::SetLeagueData(const TeamLeague& teamLeague)
{
    StopSpinner();
    SetActive(m_placeTextObject, true);
    SetActive(m_currentPlace, true);
    // Completes the place label: with 20 teams this reads "/20", so third place appears as "3"
    // followed by "/20".
    SetLabel(m_totalPlace, "/" + Framewell::LocalizationManager::Integer(teamLeague.teams.size()));
    if (!m_teamInfoPopup)
        SetLabel(m_day,
                 Localize("TEAM_LEAGUE_DAY") + " "
                     + Framewell::LocalizationManager::Integer(CommonHelper::GetCurrentDay(teamLeague.startDate))
                     + "/7");
}

void TeamInfoController::SetPlayerDataTeamView()
{
    if (m_members.isEmpty())
        return;
    const TeamMember me = TeamplayHelper::GetPlayerTeamMember();
    // The player takes the first slot, and the other members follow from slot 1. A captain sees
    // invitations in the slots left over.
    m_members.front()->SetUserData(me, me.stats.score);
    SetPlayerData(1, TeamplayHelper::GetAllOtherMembers(), TeamplayHelper::IsTeamCaptain());
}

void TeamInfoController::SetPlayerDataTeamPopup(const Team& team)
{
    const auto mine = TeamplayMethods::team();
    // Being captain is not enough: the popup may show another team, whose free slots must appear
    // vacant rather than as invitations.
    const bool isMyTeam = TeamplayHelper::IsTeamCaptain() && mine && mine->teamId == team.teamId;
    SetPlayerData(0, {team.members.begin(), team.members.end()}, isMyTeam);
}

void TeamInfoController::SetPlayerData(int startIndex, const std::vector<TeamMember>& membersInTeam, bool isMyTeam)
{
    // Slots before `startIndex` are left alone. With five slots, a start of 1 and two members,
    // slots 1 and 2 show members and slots 3 and 4 become invitations or vacant.
    int slot = startIndex;
    for (const TeamMember& member : membersInTeam) {
        // Members beyond the last slot are not shown.
        if (slot >= m_members.size())
            break;
        m_members[slot++]->SetUserData(member, member.stats.score);
    }
    for (; slot < m_members.size(); ++slot) {
        if (isMyTeam)
            m_members[slot]->SetInvitePlayer();
        else
            m_members[slot]->SetVacantPlayer();
    }
}

void TeamInfoController::UpdatePlayerScores(const Team& team)
{
    for (TeamPlayerAvatarController* slot : m_members) {
        const auto name = slot->Username();
        if (!name || name->isEmpty())
            continue;
        // Matches by exact, case-sensitive user name instead of by position, so the slots keep
        // their order when the list arrives in another one. Slots without a match keep their old
        // score, and new members are not added here.
        const auto found = std::ranges::find_if(team.members, [&](const TeamMember& member) {
            return member.user && member.user->username && QString::compare(*member.user->username, *name) == 0;
        });
        if (found != team.members.end())
            slot->SetUserData(*found, found->stats.score);
    }
}

void TeamInfoController::StopSpinner()
{
    SetActive(m_spinningLoader, false);
}

// Two teams side by side

void TeamDataController::Awake()
{
    // Empties the names until the first refresh, because a refresh skips a team that is absent.
    SetLabel(m_teamName1, {});
    SetLabel(m_teamName2, {});
}

void TeamDataController::RefreshTeamInfo(const std::optional<TeamDetails>& teamOne,
                                         const std::optional<TeamDetails>& teamTwo)
{
    const auto show = [](const std::optional<TeamDetails>& team, Engine::Label* name, Engine::Picture* shirt) {
        // An absent team leaves its side as it was, while a team without a name has its label
        // cleared.
        if (!team)
            return;
        SetWritten(name, team->name.value_or(QString()));
        if (shirt)
            shirt->SetSource(AvatarFlagResources::GetTeamAvatarFromId(team->icon));
    };
    show(teamOne, m_teamName1, m_teamShirt1);
    show(teamTwo, m_teamName2, m_teamShirt2);
}

} // namespace Vorlex
