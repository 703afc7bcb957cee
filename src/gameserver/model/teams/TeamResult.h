#pragma once

#include "gameserver/model/teams/TeamGame.h"
#include "gameserver/model/teams/TeamLeague.h"
#include "gameserver/model/users/VorlexSessionUser.h"

namespace Vantorra {

/// The answer to every team request, each of which fills only some of the members.
struct TeamResult : Response {
    std::shared_ptr<VorlexSessionUser> user; ///< The player after creating, joining or leaving a team.
    std::shared_ptr<Team> team;
    std::shared_ptr<TeamLeague> league;
    std::shared_ptr<TeamLeague> archivedLeague; ///< A finished league whose reward is still to be claimed.
    TeamList teams;
    std::shared_ptr<TeamGame> game;
    List<std::shared_ptr<TeamGame>> games; ///< The opponents on offer.
    std::optional<UserProgress> userProgress;
    /// The captain has removed the player from the team read.
    bool removedFromTeam = false;

    TESSARO_RECORD(TeamResult, Response, user, team, league, archivedLeague, SingleOrArray(teams), game,
                   SingleOrArray(games), userProgress, removedFromTeam)
};

} // namespace Vantorra
