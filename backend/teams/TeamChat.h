#pragma once

#include "backend/games/Game.h"
#include "backend/teams/Team.h"

/// What the members of a team say to each other. Only the last lines are kept.
namespace Backend::TeamChat {

/// The oldest first.
[[nodiscard]] std::vector<ChatMessage> Of(World& world, TeamId team);

/// Throws `ApiError` for an empty message.
void Say(World& world, const Team& team, UserId member, std::string message);

} // namespace Backend::TeamChat
