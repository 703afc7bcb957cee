#pragma once

#include "backend/core/Types.h"

#include <nlohmann/json.hpp>

/// The members of the requests that a `WireClient` sends most.
namespace Backend::Requests {

[[nodiscard]] inline Json AboutUser(UserId id)
{
    return {{"user", {{"userId", id}}}};
}

[[nodiscard]] inline Json AboutGame(GameId id)
{
    return {{"game", {{"id", id}}}};
}

/// Opponent -1 asks for a random one.
[[nodiscard]] inline Json NewGame(UserId opponent, int language = 0)
{
    return {{"game", {{"language", language}, {"player2User", {{"userId", opponent}}}}}};
}

/// A round of two words that claims the same score for both seats, so that either player can send it.
[[nodiscard]] inline Json Round(GameId game, int round, int score, int experience = 10, int ink = 1)
{
    Json members{{"gameId", game},    {"round", round},      {"longestWord", "WORD"},
                 {"bestWord", "CAT"}, {"bestWordScore", 12}, {"swipeDistance", 40}};
    for (const std::string seat : {"player1", "player2"}) {
        members[seat + "Done"] = true;
        members[seat + "Score"] = score;
        members[seat + "Moves"] = "20153ABFE";
        members[seat + "MoveTimes"] = "1200,3400";
    }
    return {{"round", members}, {"xpGained", experience}, {"inkGained", ink}};
}

/// A refresh by an app that holds the games of an earlier answer.
[[nodiscard]] inline Json RefreshAfter(const Json& earlier)
{
    Json lists = Json::array();
    for (const Json& list : earlier.at("cacheableGameList")) {
        Json entries = Json::array();
        for (const Json& game : list.at("games"))
            entries.push_back({{"id", game.at("id")}, {"cacheKey", game.at("cacheKey")}});
        lists.push_back({{"cacheEntries", entries}});
    }
    return {{"requests", lists}};
}

} // namespace Backend::Requests
