/*
 * Declares what the client sends to the game endpoints and which type it gets back. Each request
 * names its answer type as the template argument, its endpoint in kApi and its payload as fields.
 * Most payloads are a partly filled Game, in which GameMethods sets just what the endpoint is to
 * be told. The refresh instead sends the versions that the client holds, built from the cached
 * lists by InitWithGameList.
 */
#pragma once

#include "connector/messages/Request.h"
#include "gameserver/model/games/CacheableGameLists.h"
#include "gameserver/model/games/GameResponse.h"
#include "gameserver/model/statistics/RankingWrapper.h"

namespace Vantorra {

/// Which version of a game the client holds.
struct CacheEntry {
    qint64 id = 0;
    // Copied from the cached game, like the other fields, so that it tells the version held and
    // not the time of asking.
    qint64 lastUpdated = 0;
    OptionalText cacheKey;
    OptionalText cacheTimestamp;

    TESSARO_FIELDS(id, lastUpdated, cacheKey, cacheTimestamp)
};

/// What the client holds of one list. It travels only inside a refresh.
struct RequestGameList : TessaroConnector::RequestEnvelope {
    List<CacheEntry> cacheEntries;

    RequestGameList& InitWithGameList(const GameList& gameList)
    {
        // Starts afresh, so that a second call replaces the entries instead of adding to them. An
        // empty list is sent as a list without entries.
        cacheEntries = List<CacheEntry>::Empty();
        // The games are dereferenced unchecked, so the list must hold no null. Placeholders are
        // included, each with the id 0.
        for (const auto& game : gameList.games)
            cacheEntries.push_back({game->id, game->lastUpdated, game->cacheKey, game->cacheTimestamp});
        // Returning the object lets a caller build and fill it in one expression, as
        // GetAllGameLists does.
        return *this;
    }

    TESSARO_RECORD(RequestGameList, RequestEnvelope, cacheEntries)
};

struct RequestRefreshCache : TessaroConnector::Request<CacheableGameLists> {
    static constexpr APIAttribute kApi{
        .uri = "game/common/refreshCache",
        .description = "Gets the gamelists from the server",
    };
    // One entry for each list. The order matters, because the answered lists are told apart by
    // position.
    List<RequestGameList> requests;
    bool includeTournaments = false;

    TESSARO_REQUEST(RequestRefreshCache, requests, includeTournaments)
};

// Unlike the other requests here, this one is marked as persisted.
struct RequestPlayRound : TessaroConnector::Request<GameResponse> {
    static constexpr APIAttribute kApi{
        .uri = "game/vorlex/playRound",
        .description = "Sends the result of a round to the server",
        .persisted = true,
    };
    // Shared with the game that was played, so a later change to that round shows here too while
    // both hold it.
    std::shared_ptr<GameRound> round;
    int xpGained = 0;
    int inkGained = 0;

    TESSARO_REQUEST(RequestPlayRound, round, xpGained, inkGained)
};

struct RequestAutoCreateGame : TessaroConnector::Request<Game> {
    static constexpr APIAttribute kApi{
        .uri = "game/vorlex/autocreateGame",
        .description = "Autocreates a game for a persion that was invited via facebook",
    };
    List<QString> facebookIds;
    // Carries the language, its dictionary version and the id -1.
    std::shared_ptr<Game> game;

    TESSARO_REQUEST(RequestAutoCreateGame, facebookIds, game)
};

// GameMethods fills in only the game's id.
struct RequestReadGame : TessaroConnector::Request<Game> {
    static constexpr APIAttribute kApi{
        .uri = "game/common/readGame",
        .description = "Reads a game from the server",
    };
    std::shared_ptr<Game> game;

    TESSARO_REQUEST(RequestReadGame, game)
};

// The opponent in player2User decides the kind of game: a user's id invites that user, and
// Game::kNoOpponentYet asks for a random one. The requested ranking is set only in the latter
// case.
struct RequestCreateGame : TessaroConnector::Request<Game> {
    static constexpr APIAttribute kApi{
        .uri = "game/common/createGame",
        .description = "Creates a new game, inviting another user or requesting a random user",
    };
    std::shared_ptr<Game> game;

    TESSARO_REQUEST(RequestCreateGame, game)
};

// The game carries the id of the invitation, the language and its dictionary version.
struct RequestAcceptGame : TessaroConnector::Request<Game> {
    static constexpr APIAttribute kApi{
        .uri = "game/common/acceptGame",
        .description = "Accepts a game invite from another player",
    };
    std::shared_ptr<Game> game;

    TESSARO_REQUEST(RequestAcceptGame, game)
};

// Used for invitations received and for requests withdrawn alike; both are told by the game's id.
struct RequestDeclineGame : TessaroConnector::Request<Game> {
    static constexpr APIAttribute kApi{
        .uri = "game/common/declineGame",
        .description = "Declines a game invite from another player",
    };
    std::shared_ptr<Game> game;

    TESSARO_REQUEST(RequestDeclineGame, game)
};

struct RequestResignGame : TessaroConnector::Request<Game> {
    static constexpr APIAttribute kApi{
        .uri = "game/common/resignGame",
        .description = "Resigning a active game",
    };
    std::shared_ptr<Game> game;

    TESSARO_REQUEST(RequestResignGame, game)
};

// The text travels in the game's chatMessage, next to its id.
struct RequestSendChatMessage : TessaroConnector::Request<Game> {
    static constexpr APIAttribute kApi{
        .uri = "game/common/sendChatMessage",
        .description = "Sends a chat message",
    };
    std::shared_ptr<Game> game;

    TESSARO_REQUEST(RequestSendChatMessage, game)
};

struct RequestMarkChatRead : TessaroConnector::Request<Game> {
    static constexpr APIAttribute kApi{
        .uri = "game/common/markChatRead",
        .description = "Marks a chat as read",
    };
    std::shared_ptr<Game> game;

    TESSARO_REQUEST(RequestMarkChatRead, game)
};

// The answer is a ranking and not a game, so it does not pass through CachedGames::Take.
struct RequestGlobalRankings : TessaroConnector::Request<RankingWrapper> {
    static constexpr APIAttribute kApi{
        .uri = "game/common/listRankings",
        .description = "Fetch the global rankings for a game from the server",
    };
    std::shared_ptr<Game> game;

    TESSARO_REQUEST(RequestGlobalRankings, game)
};

// The answer is a bare board, which goes straight to the receiver without being cached by
// GameMethods.
struct RequestPracticeBoard : TessaroConnector::Request<GameBoard> {
    static constexpr APIAttribute kApi{
        .uri = "game/common/practiceBoard",
        .description = "Reads a practise board from the server",
    };
    std::shared_ptr<Game> game;

    TESSARO_REQUEST(RequestPracticeBoard, game)
};

} // namespace Vantorra
