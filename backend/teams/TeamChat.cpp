/*
 * Keeps each team's chat as a single JSON document, which Say reads, extends and writes back whole
 * before it notifies the other members and the sample teams.
 */
#include "backend/teams/TeamChat.h"

#include "backend/core/ApiError.h"
#include "backend/core/Documents.h"
#include "backend/core/World.h"
#include "backend/games/GameJson.h"
#include "backend/push/Pushes.h"
#include "backend/samples/SampleTeams.h"

namespace Backend {

template <>
inline constexpr Shelf kShelf<std::vector<ChatMessage>>{.table = "team_chats"};

} // namespace Backend

namespace Backend::TeamChat {
namespace {

constexpr std::size_t kLinesKept = 100;

} // namespace

std::vector<ChatMessage> Of(World& world, TeamId team)
{
    using Lines = std::vector<ChatMessage>;
    // A team without a stored chat gets an empty list, so the first message needs no special case.
    return LoadOne<Lines>(world, "SELECT doc FROM team_chats WHERE team_id = ?", {team}).value_or(Lines());
}

void Say(World& world, const Team& team, UserId member, std::string message)
{
    Require(!message.empty(), "the message is empty");
    std::vector<ChatMessage> lines = Of(world, team.id);
    lines.push_back({.timeSent = ToMillis(world.now), .sender = member, .message = std::move(message)});
    // Each call adds one line, so dropping one is enough: 100 stored lines become 101, and the
    // oldest goes.
    if (lines.size() > kLinesKept)
        lines.erase(lines.begin());
    world.db.Run("REPLACE INTO team_chats VALUES (?, ?)", {team.id, Json(lines).dump()});

    for (const UserId listener : team.members) {
        if (listener != member)
            Pushes::Send(world, listener, Pushes::kChatGroup);
    }
    // Comes after the save, so the new line is already stored by then.
    SampleTeams::NoticeChat(world, team, member);
}

} // namespace Backend::TeamChat
