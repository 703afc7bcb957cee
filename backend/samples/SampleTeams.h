#pragma once

#include "backend/leagues/League.h"
#include "backend/teams/Team.h"

namespace Backend {
class Agenda;
}

/// The teams of the sample players, and the part that those play in any team.
namespace Backend::SampleTeams {

void DefineTasks(Agenda& agenda);

/// Founds each team of the table that does not exist yet. The sample players must have their accounts.
void Enrol(World& world);

/// Books the answer, if the invitation is to a sample player. One who has a team already stays in it.
void NoticeInvitation(World& world, const Game& invitation);

/// Books a reply, if a person has spoken.
void NoticeChat(World& world, const Team& team, UserId speaker);

/// Has about every other sample player in the league bet on one team game.
void PlayLeagueGames(World& world, League& league);

} // namespace Backend::SampleTeams
