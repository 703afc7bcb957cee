#pragma once

#include "framework/navigation/ScreenController.h"
#include "gameserver/model/teams/TeamResult.h"

namespace Vorlex {

/// The team's settings: editing (for the captain), the tutorial pages and leaving.
class TeamSettingsController : public Framewell::ScreenController, public Engine::Role<TeamSettingsController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* editCell MEMBER m_editCell)

public:
    static void Open();

    Q_INVOKABLE void OnClickEdit();
    Q_INVOKABLE void OnClickTutorial();
    Q_INVOKABLE void OnClickLeave();
    Q_INVOKABLE void OnClickClose();

protected:
    void OnWillShow() override;

private:
    void LeaveTeam();

    QQuickItem* m_editCell = nullptr;
};

} // namespace Vorlex
