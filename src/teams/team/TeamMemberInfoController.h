/*
 * Declares the member screen, whose buttons lead through a confirmation to a request and then to
 * one shared ending. The layout supplies the items and the card template.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "gameserver/model/teams/TeamMember.h"
#include "gameserver/model/teams/TeamResult.h"
#include "platform/engine/controls/Label.h"

#include <QQmlComponent>

namespace Vorlex {

// Only a pointer is held here, so the name is enough; code that calls the card needs its full
// type.
class TeamMemberCardController;

/// A team member's card, with the captain's actions: removing the member and handing over the captaincy.
class TeamMemberInfoController : public Framewell::ScreenController, public Engine::Role<TeamMemberInfoController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* cardContent MEMBER cardContent)
    Q_PROPERTY(QQmlComponent* memberCardTemplate MEMBER memberCardTemplate)
    Q_PROPERTY(QQuickItem* bottomSection MEMBER bottomSection)
    Q_PROPERTY(Engine::Label* kickButtonText MEMBER kickButtonText)
    Q_PROPERTY(Engine::Label* promoteButtonText MEMBER promoteButtonText)

public:
    // Passing true for hideMemberActions hides the buttons even from a captain.
    static void Open(const Vantorra::TeamMember& teamMember, bool hideMemberActions);

    void SetupWithTeamMember(const Vantorra::TeamMember& member, bool hideMemberActions);

    Q_INVOKABLE void OnClickKick();
    Q_INVOKABLE void OnClickPromote();
    Q_INVOKABLE void ClosePopup();

protected:
    void Awake() override;

private:
    void KickMember();
    void PromoteMemberToCaptain();
    void KickMemberDone(const std::shared_ptr<Vantorra::TeamResult>& result, const Vantorra::ErrorPtr& error);
    void PromoteMemberDone(const std::shared_ptr<Vantorra::TeamResult>& result, const Vantorra::ErrorPtr& error);
    void ActionDone(const Vantorra::ErrorPtr& error);
    // The username is put into the title and description texts but not into the confirm label.
    void AskToConfirm(const char* title, const char* description, const char* confirm,
                      void (TeamMemberInfoController::*action)());
    [[nodiscard]] qint64 MemberTeamId() const;

    QQuickItem* cardContent = nullptr;
    QQmlComponent* memberCardTemplate = nullptr;
    QQuickItem* bottomSection = nullptr;
    Engine::Label* kickButtonText = nullptr;
    Engine::Label* promoteButtonText = nullptr;
    // Found on the item created in Awake, so it is null before that.
    TeamMemberCardController* teamMemberCard = nullptr;
    // A copy, replaced at each setup, so the caller's member need not outlive the call.
    Vantorra::TeamMember teamMember;
};

} // namespace Vorlex
