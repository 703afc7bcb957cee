/*
 * Shows one team member and lets a captain remove that member or hand the captaincy over. Open
 * fills the screen before pushing it, and SetupWithTeamMember stores the member that the later
 * steps work on. A button only asks a question through AskToConfirm; the request goes out from the
 * confirm handler. Both replies end in ActionDone, which closes the screen or reports the error.
 */
#include "teams/team/TeamMemberInfoController.h"

#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "teams/games/ChooseOpponentController.h"

namespace Vorlex {

using namespace Vantorra;
using Framewell::Localize;
using Framewell::NavigationManager;

void TeamMemberInfoController::Open(const TeamMember& member, bool hideMemberActions)
{
    Get().SetupWithTeamMember(member, hideMemberActions);
    Get().PushScreen();
}

void TeamMemberInfoController::Awake()
{
    ScreenController::Awake();
    // Without a template or a content item teamMemberCard stays null, and SetupWithTeamMember then
    // skips the card.
    if (memberCardTemplate && cardContent) {
        QQuickItem* card = Engine::Instantiate(memberCardTemplate, cardContent);
        card->setScale(1);
        card->setPosition({0, 0});
        teamMemberCard = Engine::GetComponent<TeamMemberCardController>(card);
    }
    if (kickButtonText)
        kickButtonText->SetText(Localize("TEAM_KICK_MEMBER_BUTTON"));
    if (promoteButtonText)
        promoteButtonText->SetText(Localize("TEAM_PROMOTE_CAPTAIN_BUTTON"));
}

void TeamMemberInfoController::SetupWithTeamMember(const TeamMember& member, bool hideMemberActions)
{
    teamMember = member;
    const auto player = UserMethods::Player();
    // A captain who opens their own card gets no buttons: the member must have a user, and that
    // user must not be the player. The hide flag overrides the captain's right as well.
    const bool otherMember = player && member.user && !member.Is(player->userId);
    Engine::SetActive(bottomSection, TeamplayHelper::IsTeamCaptain() && otherMember && !hideMemberActions);
    if (teamMemberCard)
        teamMemberCard->SetupWithTeamMember(member, 0);
}

qint64 TeamMemberInfoController::MemberTeamId() const
{
    // Taken from the member's own details, not the player's; 0 stands for a member without a user
    // or team details.
    return teamMember.user && teamMember.user->teamDetails ? teamMember.user->teamDetails->teamId : 0;
}

void TeamMemberInfoController::AskToConfirm(const char* title, const char* description, const char* confirm,
                                            void (TeamMemberInfoController::*action)())
{
    if (!teamMember.user)
        return;
    // A missing username leaves the name blank in the question rather than stopping it.
    const QString name = teamMember.user->username.value_or(QString());
    Framewell::MessageChoiceAlertData question(Localize(title, name), Localize(description, name), Localize(confirm),
                                               Localize("Cancel"));
    // Only remembers which method to run; nothing is sent until the player confirms.
    question.OnConfirm = {this, action};
    View()->ShowPopup(question);
}

void TeamMemberInfoController::OnClickKick()
{
    Engine::Shielded([&] {
        AskToConfirm("TEAM_KICK_MEMBER_ALERT_TITLE", "TEAM_KICK_MEMBER_ALERT_DESCRIPTION", "TEAM_KICK_MEMBER_BUTTON",
                     &TeamMemberInfoController::KickMember);
    });
}

void TeamMemberInfoController::OnClickPromote()
{
    Engine::Shielded([&] {
        AskToConfirm("TEAM_PROMOTE_CAPTAIN_ALERT_TITLE", "TEAM_PROMOTE_CAPTAIN_ALERT_DESCRIPTION",
                     "TEAM_PROMOTE_CAPTAIN_PROMOTE_BUTTON", &TeamMemberInfoController::PromoteMemberToCaptain);
    });
}

void TeamMemberInfoController::KickMember()
{
    // teamMember is read when the question is answered, not when it was asked, so the user is
    // tested again.
    if (teamMember.user)
        TeamplayMethods::KickFromTeam(MemberTeamId(), teamMember.user->userId,
                                      {this, &TeamMemberInfoController::KickMemberDone});
}

void TeamMemberInfoController::PromoteMemberToCaptain()
{
    // The captaincy is handed over by resigning it, with the chosen member's user id passed along.
    if (teamMember.user)
        TeamplayMethods::ResignCaptain(MemberTeamId(), teamMember.user->userId,
                                       {this, &TeamMemberInfoController::PromoteMemberDone});
}

// The team in the reply is not used here; only the error decides what happens next.
void TeamMemberInfoController::KickMemberDone(const std::shared_ptr<TeamResult>&, const ErrorPtr& error)
{
    ActionDone(error);
}

void TeamMemberInfoController::PromoteMemberDone(const std::shared_ptr<TeamResult>&, const ErrorPtr& error)
{
    ActionDone(error);
}

void TeamMemberInfoController::ActionDone(const ErrorPtr& error)
{
    // A refused action leaves the team as it was and the popup open, to try again.
    if (error) {
        View()->ShowConnectionErrorPopup();
        return;
    }
    ClosePopup();
}

void TeamMemberInfoController::ClosePopup()
{
    Engine::Shielded([&] { NavigationManager::Instance()->Pop(); });
}

} // namespace Vorlex
