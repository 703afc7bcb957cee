#pragma once

#include "framework/navigation/ScreenController.h"

namespace Vorlex {

/// The introduction to team play, for a player who is in no team yet.
class TeamTutorialController : public Framewell::ScreenController, public Engine::Role<TeamTutorialController> {
    Q_OBJECT
    QML_ELEMENT

public:
    static void Open();

    Q_INVOKABLE void JoinTeamClicked();
};

} // namespace Vorlex
