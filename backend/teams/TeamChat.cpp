#include "backend/teams/TeamChat.h"

#include "backend/accounts/Users.h"
#include "backend/core/ApiError.h"
#include "backend/core/Documents.h"
#include "backend/core/World.h"
#include "backend/games/GameJson.h"
#include "backend/push/Pushes.h"
#include "backend/samples/SampleTeams.h"

namespace Backend::TeamChat {

VORLEX_STORED_RECORD_WITH_DEFAULT(Writer, name, avatarId, useSocialImage, socialId)
// A line is stored as a game's chat line, with its writer beside.
VORLEX_STORED_RECORD_WITH_DEFAULT(Line, timeSent, sender, read, message, writer)

} // namespace Backend::TeamChat

namespace Backend {

template <>
inline constexpr Shelf kShelf<std::vector<TeamChat::Line>>{.table = "team_chats"};

} // namespace Backend

namespace Backend::TeamChat {
namespace {

constexpr std::size_t kLinesKept = 100;

Writer WriterOf(World& world, UserId member)
{
    const auto user = Users::Find(world, member);
    if (!user)
        return {};
    return {.name = user->name,
            .avatarId = user->avatarId,
            .useSocialImage = user->useSocialImage,
            .socialId = user->socialId};
}

} // namespace

std::vector<Line> Of(World& world, TeamId team)
{
    using Lines = std::vector<Line>;
    return LoadOne<Lines>(world, "SELECT doc, rowid FROM team_chats WHERE team_id = ?", {team}).value_or(Lines());
}

void Say(World& world, const Team& team, UserId member, std::string message)
{
    Require(!message.empty(), "the message is empty");
    std::vector<Line> lines = Of(world, team.id);
    Line line;
    line.timeSent = ToMillis(world.now);
    line.sender = member;
    line.message = std::move(message);
    line.writer = WriterOf(world, member);
    lines.push_back(std::move(line));
    if (lines.size() > kLinesKept)
        lines.erase(lines.begin());
    world.db.Run("REPLACE INTO team_chats VALUES (?, ?)", {team.id, Json(lines).dump()});

    for (const UserId listener : team.members) {
        if (listener != member)
            Pushes::Send(world, listener, Pushes::kChatGroup);
    }
    SampleTeams::NoticeChat(world, team, member);
}

Json View(World& world, const Team& team, const Line& line)
{
    Json view = static_cast<const ChatMessage&>(line);
    if (team.Has(line.sender))
        return view;
    // A line from before writers were kept shows its writer as they are now.
    const Writer writer = line.writer.name.empty() ? WriterOf(world, line.sender) : line.writer;
    if (writer.name.empty())
        return view;
    view["senderUser"] = {{"userId", line.sender},
                          {"username", writer.name},
                          {"avatarId", writer.avatarId},
                          {"useFacebookImage", writer.useSocialImage}};
    if (!writer.socialId.empty())
        view["senderUser"]["facebookId"] = writer.socialId;
    return view;
}

} // namespace Backend::TeamChat
