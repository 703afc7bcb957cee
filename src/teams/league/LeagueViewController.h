#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// The league tab of the team hub: the table of the team's division.
class LeagueViewController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    // TODO: build the league table.
    void ShowLeagueView() { }
    void DestroyCells() { }
};

} // namespace Vorlex
