/*
 * Defines the requests that StatisticMethods sends, each tying a server path to the fields it
 * carries and the type of its answer. As cacheable requests they can take over the keys of an
 * entry already held.
 */
#pragma once

#include "connector/messages/Request.h"
#include "connector/users/User.h"
#include "gameserver/model/games/Game.h"
#include "gameserver/model/statistics/OpponentStats.h"
#include "gameserver/model/statistics/UserStatistic.h"

namespace Vantorra {

struct RequestReadPlayerStats : TessaroConnector::CacheableRequest<UserStatistic> {
    static constexpr APIAttribute kApi{
        .uri = "game/common/readPlayerStats",
        .description = "Reads a player's statistics in one language",
    };
    // Both pointers start out null; StatsRequest fills them with a user that has an id and a game
    // that has a language.
    std::shared_ptr<TessaroConnector::User> user;
    std::shared_ptr<Game> game;

    TESSARO_REQUEST(RequestReadPlayerStats, user, game)
};

struct RequestReadAllPlayerStats : TessaroConnector::CacheableRequest<UserStatistics> {
    static constexpr APIAttribute kApi{
        .uri = "game/common/readAllPlayerStats",
        .description = "Reads a player's statistics in all languages",
    };
    std::shared_ptr<TessaroConnector::User> user;

    // Creates the user too, since the field is null by default; only its id is set.
    [[nodiscard]] static RequestReadAllPlayerStats For(qint64 userId)
    {
        RequestReadAllPlayerStats request;
        request.user = std::make_shared<TessaroConnector::User>();
        request.user->userId = userId;
        return request;
    }

    TESSARO_REQUEST(RequestReadAllPlayerStats, user)
};

// Names no user: the game, of which the sender sets the language, is all it carries.
struct RequestOpponentStatsList : TessaroConnector::CacheableRequest<OpponentStatsList> {
    static constexpr APIAttribute kApi{
        .uri = "game/common/listOpponentStats",
        .description = "Lists the player's results against previous opponents",
    };
    std::shared_ptr<Game> game;

    TESSARO_REQUEST(RequestOpponentStatsList, game)
};

} // namespace Vantorra
