/*
 * Shows one team in a popup and lets the player join it. Open leaves the team on the shared screen
 * object and pushes it; OnWillShow paints the panel at once and asks for the league, whose answer
 * fills in standing and scores later. While a join is under way, joiningTeam blocks both a second
 * join and closing, until JoinTeamDone lifts it.
 */
#include "teams/team/TeamInfoViewController.h"

#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "teams/team/TeamViewController.h"

namespace Vorlex {

using namespace Vantorra;
using Framewell::NavigationManager;

void TeamInfoViewController::Open(const Team& shown, bool withJoinButton)
{
    // Stored before the push, because OnWillShow reads both fields.
    Get().team = shown;
    Get().showJoinButton = withJoinButton;
    Get().PushScreen();
}

void TeamInfoViewController::OnWillShow()
{
    m_teamContent->ResetTeamData();
    m_teamContent->SetTeamData(team);
    m_teamContent->SetPlayerDataTeamPopup(team);
    Engine::SetActive(m_joinTeamButton, showJoinButton && !TeamplayHelper::IsTeamFull(team));
    joiningTeam = false;
    if (m_inputGroup)
        m_inputGroup->setEnabled(true);
    // Without a league no answer will come to end the loading, so it ends here.
    if (team.leagueId == Team::kNoLeague)
        m_teamContent->StopSpinner();
    else
        TeamplayMethods::ReadLeague(team.leagueId, {this, &TeamInfoViewController::ReadLeagueDone});
}

void TeamInfoViewController::ReadLeagueDone(const std::shared_ptr<TeamLeague>& league, const ErrorPtr& error)
{
    if (error || !league) {
        // The place stays hidden, but the loading ends and the player hears why.
        m_teamContent->StopSpinner();
        if (error)
            View()->ShowConnectionErrorPopup();
        return;
    }
    m_teamContent->SetLeagueData(*league);
    // A league without this team's entry leaves the scores as they were.
    if (const auto entry = FindTeamById(league->teams, team.teamId))
        m_teamContent->UpdatePlayerScores(*entry);
}

void TeamInfoViewController::JoinTeam()
{
    Engine::Shielded([&] {
        if (joiningTeam)
            return;
        joiningTeam = true;
        if (m_inputGroup)
            m_inputGroup->setEnabled(false);
        TeamplayMethods::JoinTeam(team.teamId, {this, &TeamInfoViewController::JoinTeamDone});
    });
}

void TeamInfoViewController::JoinTeamDone(const std::shared_ptr<TeamResult>&, const ErrorPtr& error)
{
    // Unlocked before the error check, so a failed join can be tried again.
    joiningTeam = false;
    if (m_inputGroup)
        m_inputGroup->setEnabled(true);
    if (error) {
        View()->ShowConnectionErrorPopup();
        return;
    }
    TeamViewController::Open();
    // Follows Open, so that the team view is the current screen that stays and the popup goes.
    NavigationManager::Instance()->ClearStackExceptRootAndCurrent();
}

void TeamInfoViewController::ClosePopup()
{
    Engine::Shielded([&] {
        if (!joiningTeam)
            NavigationManager::Instance()->Pop();
    });
}

} // namespace Vorlex
