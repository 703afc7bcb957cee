/*
 * Writes a game list as its cache fields and game ids, and rebuilds it by looking each id up in
 * the cache.
 */
#include "gameserver/model/games/GameListCacheSerializer.h"

#include "connector/cache/TessaroCache.h"
#include "gameserver/model/games/GameList.h"

namespace Vantorra {

using TessaroConnector::JsonObject;
using TessaroConnector::TessaroCache;

namespace {

constexpr char kCacheKey[] = "cacheKey";
constexpr char kCacheTimestamp[] = "cacheTimestamp";
constexpr char kListType[] = "gameListType";
constexpr char kGameIds[] = "gameIds";

} // namespace

JsonObject GameListCacheSerializer::Serialize(const CachedResponse& answer, TessaroCache& /*cache*/)
{
    // Throws std::bad_cast for an answer that is no GameList.
    const auto& list = dynamic_cast<const GameList&>(answer);
    std::vector<qint64> ids;
    // Every game is dereferenced, so the list must hold no null; GameList::ExtraCache erases them.
    for (const auto& game : list.games)
        ids.push_back(game->id);

    JsonObject stored;
    stored.Set(kCacheKey, list.cacheKey)
        .Set(kCacheTimestamp, list.cacheTimestamp)
        .Set(kListType, list.GameListType)
        .Set(kGameIds, ids);
    return stored;
}

std::shared_ptr<CachedResponse> GameListCacheSerializer::DeSerialize(const JsonObject& stored, TessaroCache& cache)
{
    auto list = std::make_shared<GameList>();
    list->cacheKey = stored.Get<OptionalText>(kCacheKey);
    list->cacheTimestamp = stored.Get<OptionalText>(kCacheTimestamp);
    list->GameListType = stored.Get<QString>(kListType);
    auto& games = list->games.Edit();
    // The stored order is kept and gaps close: ids 7, 8 and 9 with 8 no longer cached give 7 and
    // 9.
    for (const qint64 id : stored.Get<List<qint64>>(kGameIds)) {
        if (auto game = cache.GetCacheEntry<Game>(id))
            games.push_back(std::move(game));
    }
    return list;
}

} // namespace Vantorra
