#pragma once

#include "gameserver/model/teams/Team.h"
#include "home/summary/TeamGameSummaryController.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// Explains, on a tap of the team-help button, that a team without other members has nobody to help.
class BoosterNoTeamPopup : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::TeamGameSummaryController* teamGameSummaryController MEMBER m_teamGameSummaryController)
    Q_PROPERTY(Engine::Button* _teamHelpButton MEMBER m_teamHelpButton)

public:
    void OnTeamUpdated(const std::shared_ptr<Vantorra::Team>& team);
    Q_INVOKABLE void ShowNoTeamMatesPopup();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vorlex::TeamGameSummaryController* m_teamGameSummaryController = nullptr;
    Engine::Button* m_teamHelpButton = nullptr;
    /// Owns the click action added to the button, so that it alone can be taken off again.
    QObject m_clickAction;
};

} // namespace Vorlex
