/*
 * Leads from the team settings to editing, to the tutorial pages or out of the team. Leaving takes
 * two steps: OnClickLeave only asks, and LeaveTeam runs from the confirm handler, sends the
 * request and returns to the root screen.
 */
#include "teams/team/TeamSettingsController.h"

#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/main/MainViewController.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "teams/team/TeamCreateViewController.h"
#include "teams/team/TeamStaticTutorialViewController.h"

namespace Vorlex {

using namespace Vantorra;
using Framewell::Localize;
using Framewell::NavigationManager;

void TeamSettingsController::Open()
{
    Get().PushScreen();
}

void TeamSettingsController::OnWillShow()
{
    // Decided at each showing, so a captaincy gained or lost in the meantime changes the edit row.
    Engine::SetActive(m_editCell, TeamplayHelper::IsTeamCaptain());
}

void TeamSettingsController::OnClickEdit()
{
    // True opens the create screen for editing; the join screen passes false to start a new team.
    Engine::Shielded([&] { TeamCreateViewController::Open(true); });
}

void TeamSettingsController::OnClickTutorial()
{
    Engine::Shielded([&] { TeamStaticTutorialViewController::Open(); });
}

void TeamSettingsController::OnClickLeave()
{
    Engine::Shielded([&] {
        Framewell::MessageChoiceAlertData question(Localize("TEAM_LEAVE_ALERT_TITLE"),
                                                   Localize("TEAM_LEAVE_ALERT_MESSAGE"),
                                                   Localize("TEAM_LEAVE_ALERT_LEAVE"), Localize("Cancel"));
        question.OnConfirm = {this, &TeamSettingsController::LeaveTeam};
        View()->ShowPopup(question);
    });
}

void TeamSettingsController::LeaveTeam()
{
    // The player may be out of the team by the time they confirm; then nothing is sent and the
    // screen stays.
    if (!TeamplayHelper::IsInTeam())
        return;
    // The answer is not waited for: the team is forgotten before the request goes.
    TeamplayMethods::LeaveTeam(UserMethods::Player()->teamDetails->teamId);
    MainViewController::Clear();
    // The screens below may still show the team just left, so all of them go, not just this one as
    // in OnClickClose.
    NavigationManager::Instance()->PopToRoot();
}

void TeamSettingsController::OnClickClose()
{
    Engine::Shielded([&] { NavigationManager::Instance()->Pop(); });
}

} // namespace Vorlex
