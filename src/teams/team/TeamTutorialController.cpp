#include "teams/team/TeamTutorialController.h"

#include "teams/team/TeamJoinViewController.h"

namespace Vorlex {

void TeamTutorialController::Open()
{
    Get().PushScreen();
}

void TeamTutorialController::JoinTeamClicked()
{
    TeamJoinViewController::Open();
}

} // namespace Vorlex
