/*
 * Handles the cells through which a player invites others. Two of them open the same team
 * invitation screen with opposite flags, one composes a text for the device's share sheet, and one
 * sends to a single friend through Facebook. The search cell only sets its placeholder.
 */
#include "social/invites/InviteCells.h"

#include "account/facebook/FacebookSharing.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/native/Launcher.h"
#include "teams/team/TeamInviteFriendsController.h"

namespace Vorlex {

using Framewell::Localize;
using Vantorra::Event;
using Vantorra::TessaroEvents;

void InviteFriendsCellScript::Initialize(const Framewell::CellConfig& aConfig)
{
    // The icon is used as given, while both descriptions are keys that are translated here.
    m_icon->SetSource(aConfig.icon);
    m_description1->SetText(Localize(aConfig.description1));
    m_description2->SetText(Localize(aConfig.description2));
}

void VorlexInviteFriendsCellScript::Invite()
{
    Engine::Shielded([&] { TeamInviteFriendsController::Open(true); });
}

void FacebookInviteFriendsCellScript::Invite()
{
    Engine::Shielded([&] { TeamInviteFriendsController::Open(false); });
}

void InviteFriendToVorlexCellScript::Invite()
{
    Engine::Shielded([&] {
        // Logged before the sheet opens, so it counts the tap and not a completed share.
        TessaroEvents::LogEvent(Event::GuiInteraction, "TeamInviteView", "NativeInviteFriendsToVorlex", "1");
        ShareTeamInvitation();
    });
}

// Player and team may both be missing; their places are then filled with empty text. The result
// has two parts, the invitation and the promotion, separated by a line break.
QString InviteFriendToVorlexCellScript::TeamInvitationText()
{
    const auto player = Vantorra::UserMethods::Player();
    const auto team = Vantorra::TeamplayMethods::team();
    const QString name = player ? player->usernameStripped().value_or(QString()) : QString();
    const QString teamName = team ? team->name : QString();
    return Localize("TEAM_INVITE_SHARE_BODY", name, teamName) + "\n" + Localize("TEAM_INVITE_SHARE_PROMOTION");
}

void InviteFriendToVorlexCellScript::ShareTeamInvitation()
{
    // The share sheet's title stays empty: the receiving app shows the subject.
    Platform::Launcher::Get().ShareText({}, TeamInvitationText(), Localize("Download Tembit"));
}

void SearchFriendsCellScript::Start()
{
    m_placeholder->SetText(Localize("LIST_FRIENDS_SEARCHBOX_PLACEHOLDER"));
}

void InviteFriendsCell::InviteFriend()
{
    TessaroEvents::LogEvent(Event::GuiInteraction, "MainView", "InviteFriendsToVorlex", "1");
    // The braces make a list with this cell's id as its only recipient.
    FacebookSharing::SendToSpecificFriend({id});
}

} // namespace Vorlex
