#pragma once

#include "gameserver/api/tournaments/TournamentHelper.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// Shows on the round's statistics how the player has climbed in the tournament.
// TODO: build the markers, and their panel in StatsScreen.qml.
class TournamentStatsViewController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetTournamentData(Vantorra::TournamentHelper::ClimbingState /*state*/, const Vantorra::Leaderboard& /*window*/)
    {
    }
    void StartAnimations() { }
};

} // namespace Vorlex
