/*
 * Runs the menu of ways to invite players. The two friend lists open in two steps: a click notes
 * the wanted list in m_listToOpen and closes the menu, and the OnModalHidden handler opens the
 * list once the menu is hidden.
 */
#include "teams/team/TeamInviteController.h"

#include "gameserver/api/analytics/TessaroEvents.h"
#include "platform/engine/Shielded.h"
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

void TeamInviteController::Awake()
{
    ScreenController::Awake();
    NavigationManager::Instance()->OnModalHidden.Subscribe(this, [this](Framewell::ViewController* hidden) {
        // Tests whether a choice is present, not its value: false stands for the social network's
        // friends and opens a list too. The exchange empties it, so a later hiding opens nothing.
        if (hidden == View() && m_listToOpen)
            TeamInviteFriendsController::Open(*std::exchange(m_listToOpen, std::nullopt));
    });
}

void TeamInviteController::OnClickInviteVorlexFriends()
{
    Engine::Shielded([&] { OpenListAfterClosing(true); });
}

void TeamInviteController::OnClickInviteFacebookFriends()
{
    Engine::Shielded([&] { OpenListAfterClosing(false); });
}

void TeamInviteController::OpenListAfterClosing(bool inviteVorlexFriends)
{
    // Noted before closing, as the handler reads it when the menu is hidden.
    m_listToOpen = inviteVorlexFriends;
    OnClickClose();
}

void TeamInviteController::OnClickInviteFriends()
{
    Engine::Shielded([&] {
        TessaroEvents::LogEvent(Event::GuiInteraction, "TeamInviteView", "NativeInviteFriendsToVorlex", "1");
        InviteFriendToVorlexCellScript::ShareTeamInvitation();
        OnClickClose();
    });
}

void TeamInviteController::OnClickClose()
{
    Engine::Shielded([&] {
        if (NavigationManager::Instance()->CurrentView() == View())
            NavigationManager::Instance()->Pop();
    });
}

} // namespace Vorlex
