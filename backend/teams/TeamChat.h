#pragma once

#include "backend/games/Game.h"
#include "backend/teams/Team.h"

/// What the members of a team say to each other. Only the last lines are kept.
namespace Backend::TeamChat {

/// The name and picture under which a line was written, so that the line keeps them once its writer has left the team.
/// Empty in lines written before they were kept.
struct Writer {
    std::string name;
    int avatarId = 0;
    bool useSocialImage = false;
    std::string socialId;
};

struct Line : ChatMessage {
    Writer writer;
};

/// The oldest first.
[[nodiscard]] std::vector<Line> Of(World& world, TeamId team);

/// Throws `ApiError` for an empty message.
void Say(World& world, const Team& team, UserId member, std::string message);

/// The line as the members read it, with its writer as a user where they are no longer a member.
[[nodiscard]] Json View(World& world, const Team& team, const Line& line);

} // namespace Backend::TeamChat
