#pragma once

#include "backend/games/Game.h"
#include "backend/teams/Team.h"

namespace Backend {
class Agenda;
}

/// The league weeks, one after the other. A team takes part for as long as it has people in it.
namespace Backend::Season {

void DefineTasks(Agenda& agenda);

/// Gives the team a guest's place in a running league of its division, or starts one. Saves the team.
void Enter(World& world, Team& team);

/// A guest takes the place of a team that has ended.
void Withdraw(World& world, const Team& team);

/// Counts a team game for the player and their team, if they still have one.
void RecordGame(World& world, UserId player, Outcome outcome, int points);

} // namespace Backend::Season
