#pragma once

#include "gameserver/model/games/Game.h"

namespace Vantorra {

/// The names of the four lists, which also name their cache entries.
namespace GameListType {
inline constexpr char REQUESTS[] = "requests";
inline constexpr char INVITES[] = "invites";
inline constexpr char GAMES[] = "games";
inline constexpr char FINISHEDGAMES[] = "finishedGames";
} // namespace GameListType

/// One of the player's four lists of games.
struct GameList : CachedResponse {
    List<std::shared_ptr<Game>> games;
    QString GameListType; ///< Set by the client; the server tells the lists apart by their order.

    [[nodiscard]] QString CacheIdentifier() const override { return GameListType; }

    /// Caches each game. One that is answered as unchanged becomes the stored game, or goes when there is none.
    void ExtraCache(TessaroConnector::TessaroCache& cache) override;

    // Games are matched by id, because a fresh answer may have replaced the object.
    [[nodiscard]] bool Holds(qint64 gameId) const;
    /// Tells whether the list held the game.
    bool Remove(qint64 gameId);
    void PutFirst(const std::shared_ptr<Game>& game);
    void PutLast(const std::shared_ptr<Game>& game);

    TESSARO_RECORD(GameList, CachedResponse, games)
};

/// The four lists as screens get them. No game is null.
struct GameLists {
    std::vector<std::shared_ptr<Game>> Requests;
    std::vector<std::shared_ptr<Game>> Invites;
    std::vector<std::shared_ptr<Game>> Games;
    std::vector<std::shared_ptr<Game>> FinishedGames;
};

} // namespace Vantorra
