#pragma once

#include "gameserver/model/teams/TeamResult.h"

namespace Vantorra {

/// What `TeamplayMethods` holds for the player, kept in step with the cache. It raises no event.
struct HeldTeam {
    std::shared_ptr<Team> team;
    std::shared_ptr<TeamLeague> league;
    std::shared_ptr<TeamLeague> archivedLeague;
    std::shared_ptr<TeamGame> game;
    /// The name of the team that the captain has removed the player from, until the player is told.
    std::optional<QString> removedFrom;

    [[nodiscard]] static HeldTeam& Get();

    /// The player must be in a team.
    void RestoreFromCache();

    void Apply(const TeamResult& result);
    void HoldGame(const std::shared_ptr<TeamGame>& teamGame);

    /// Takes the player out of the team, and the team and its league out of the cache.
    void Leave();

    /// Changes the player's summary of their team, and caches the player.
    static void SetPlayersTeam(const std::optional<TeamDetails>& details);

private:
    void ApplyTeam(const std::shared_ptr<Team>& answered, bool removed);
    void ApplyLeague(const std::shared_ptr<TeamLeague>& answered);
};

} // namespace Vantorra
