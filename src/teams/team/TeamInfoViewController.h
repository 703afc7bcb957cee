/*
 * Declares the team popup, a shared instance that Open fills and shows. The league and join
 * requests end in the two private callbacks, which work on the fields kept here.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "gameserver/model/teams/TeamResult.h"
#include "teams/team/TeamInfoController.h"

namespace Vorlex {

/// Any team, in a popup, with a Join button when the player may join it.
class TeamInfoViewController : public Framewell::ScreenController, public Engine::Role<TeamInfoViewController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::TeamInfoController* teamContent MEMBER m_teamContent)
    Q_PROPERTY(QQuickItem* joinTeamButton MEMBER m_joinTeamButton)
    Q_PROPERTY(QQuickItem* inputGroup MEMBER m_inputGroup)

public:
    static void Open(const Vantorra::Team& team, bool showJoinButton);

    Q_INVOKABLE void JoinTeam();
    Q_INVOKABLE void ClosePopup();

    [[nodiscard]] bool IsJoining() const { return joiningTeam; }

protected:
    void OnWillShow() override;

private:
    void ReadLeagueDone(const std::shared_ptr<Vantorra::TeamLeague>& league, const Vantorra::ErrorPtr& error);
    void JoinTeamDone(const std::shared_ptr<Vantorra::TeamResult>& result, const Vantorra::ErrorPtr& error);

    TeamInfoController* m_teamContent = nullptr;
    QQuickItem* m_joinTeamButton = nullptr;
    QQuickItem* m_inputGroup = nullptr;

    bool showJoinButton = false;
    // A copy, so the caller's object need not outlive the popup; the join request and the league
    // callback take the team id from it.
    Vantorra::Team team;
    // True from the join request until its answer; ClosePopup does nothing meanwhile.
    bool joiningTeam = false;
};

} // namespace Vorlex
