/*
 * Shows the introduction to team play and leads from its button to the list of teams to join.
 */
#include "teams/team/TeamTutorialController.h"

#include "platform/engine/Shielded.h"
#include "teams/team/TeamJoinViewController.h"

namespace Vorlex {

void TeamTutorialController::Open()
{
    Get().PushScreen();
}

void TeamTutorialController::JoinTeamClicked()
{
    Engine::Shielded([&] { TeamJoinViewController::Open(); });
}

} // namespace Vorlex
