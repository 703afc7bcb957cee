#include "teams/team/TeamInviteController.h"

#include "gameserver/api/analytics/TessaroEvents.h"
#include "social/invites/InviteCells.h"
#include "teams/team/TeamInviteFriendsController.h"

namespace Vorlex {

using Framewell::NavigationManager;
using Vantorra::Event;
using Vantorra::TessaroEvents;

void TeamInviteController::Open()
{
    Get().PushScreen();
}

void TeamInviteController::OnClickInviteVorlexFriends()
{
    TeamInviteFriendsController::Open(true);
}

void TeamInviteController::OnClickInviteFacebookFriends()
{
    TeamInviteFriendsController::Open(false);
}

void TeamInviteController::OnClickInviteFriends()
{
    TessaroEvents::LogEvent(Event::GuiInteraction, "TeamInviteView", "NativeInviteFriendsToVorlex", "1");
    InviteFriendToVorlexCellScript::ShareTeamInvitation();
    OnClickClose();
}

void TeamInviteController::OnClickClose()
{
    if (NavigationManager::Instance()->CurrentView() == View())
        NavigationManager::Instance()->Pop();
}

} // namespace Vorlex
