#pragma once

#include "game/boosters/IBooster.h"
#include "gameserver/model/games/GameRoundResult.h"
#include "gameserver/model/teams/TeamMember.h"

#include <span>

namespace Vorlex {

/// A teammate who plays a few more words once the player's time is up.
class TeamHelpBooster : public IBooster {
public:
    /// The teammate's moves in playing order. One may come twice, and a miss lacks its last tile and letter.
    [[nodiscard]] std::vector<Vantorra::GameRoundMove>
    GetBoosterMovesWithPossibleMoves(std::span<const Vantorra::GameRoundMove> allMoves) const;

    /// Drawn afresh from the teammate's speed.
    [[nodiscard]] int GetBoosterMoveCount() const;

    Vantorra::TeamMember selectedTeamMember;
};

} // namespace Vorlex
