#pragma once

#include "backend/teams/Team.h"

/// Who belongs to a team and who leads it. Each step saves the team and tells its members, throws `ApiError` when it is
/// against the rules, and changes nothing when it is repeated. To found or join a team is to leave the former one.
namespace Backend::Membership {

/// Takes the name, description, shirt, privacy and language of `wish`.
void Found(World& world, UserId player, Team wish);
/// Takes the same but the language, for the team of that id.
void Edit(World& world, UserId captain, const Team& wish);

void Join(World& world, TeamId id, UserId player);

/// Another member becomes captain if need be. A team that people founded ends when the last of them has gone.
void Leave(World& world, UserId player);

/// The member is told, until they join a team again, that they were removed from this one.
void Dismiss(World& world, TeamId id, UserId captain, UserId member);
[[nodiscard]] bool WasDismissed(World& world, TeamId id, UserId player);
void HandOver(World& world, TeamId id, UserId captain, UserId successor);

} // namespace Backend::Membership
