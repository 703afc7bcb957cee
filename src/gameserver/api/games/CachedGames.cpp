/*
 * Reads, changes and writes the player's game lists in the response cache. A change takes the
 * cached list, or a new one, alters it and writes it back whole. An answer from the server enters
 * through Take when it is a single game and through ProcessGames when it is a list; the latter
 * also prepares cached lists for display. Lists are reached through ListCache, which sees to it
 * that their serializer is registered first.
 */
#include "gameserver/api/games/CachedGames.h"

#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "gameserver/model/games/GameListCacheSerializer.h"
#include "platform/native/Preferences.h"

namespace Vantorra {
namespace {

TessaroConnector::TessaroCache& ListCache()
{
    if (Methods::IsFirstRegistration("GameListCacheSerializer"))
        Methods::Cache().RegisterCacheSerializer<GameList>(std::make_unique<GameListCacheSerializer>());
    return Methods::Cache();
}

/// A game that is answered as unchanged need not bring its date along.
qint64 LastUpdated(const std::shared_ptr<Game>& game)
{
    const auto stored = game->IsCacheOk() ? GameMethods::GetGameFromCache(game->id) : nullptr;
    return (stored ? stored : game)->lastUpdated;
}

void RemoveCompletedGamesAboveClearDate(GameList& gameList)
{
    const qint64 ticks = Platform::Preferences::Get().GetLong(GameMethods::kClearDateKey);
    // Zero or less means that no clear date applies, and the list stays as it is.
    if (ticks <= 0)
        return;
    const qint64 clearDate = CommonHelper::ToUnixTime(CommonHelper::FromTicks(ticks));
    // The comparison is strict: with a clear date of 1000, a game last updated at 999 goes and one
    // at 1000 stays.
    std::erase_if(gameList.games.Edit(), [clearDate](const auto& game) { return LastUpdated(game) < clearDate; });
}

} // namespace

std::shared_ptr<GameList> CachedGames::ReadList(const QString& gameListType)
{
    auto list = ListCache().GetCacheEntry<GameList>(gameListType);
    if (!list)
        list = std::make_shared<GameList>();
    list->GameListType = gameListType;
    return list;
}

void CachedGames::WriteList(const std::shared_ptr<GameList>& list)
{
    ListCache().DoCache(list);
}

void CachedGames::PutFirst(const QString& gameListType, const std::shared_ptr<Game>& game)
{
    const auto list = ReadList(gameListType);
    list->PutFirst(game);
    WriteList(list);
}

void CachedGames::PutLast(const QString& gameListType, const std::shared_ptr<Game>& game)
{
    const auto list = ReadList(gameListType);
    list->PutLast(game);
    WriteList(list);
}

bool CachedGames::Remove(const QString& gameListType, qint64 gameId)
{
    const auto list = ReadList(gameListType);
    if (!list->Remove(gameId))
        return false;
    WriteList(list);
    return true;
}

std::shared_ptr<Game> CachedGames::Take(const std::shared_ptr<Game>& answer)
{
    // The id must be above 0, which keeps placeholders with the id 0 out of the cache.
    return answer && answer->id > 0 ? Methods::Cache().DoCache(answer) : nullptr;
}

std::vector<std::shared_ptr<Game>> CachedGames::ProcessGames(std::shared_ptr<GameList> gameList,
                                                             const QString& gameListType, Caching caching)
{
    if (!gameList)
        return {};
    // Null entries go first, because the steps below dereference each game.
    std::erase(gameList->games.Edit(), nullptr);
    gameList->GameListType = gameListType;
    // This comes before the storing, so that the cached list leaves the cleared games out too.
    if (gameListType == GameListType::FINISHEDGAMES)
        RemoveCompletedGamesAboveClearDate(*gameList);
    if (caching == Caching::Store)
        gameList = ListCache().DoCache(gameList);
    if (!gameList)
        return {};

    for (const auto& game : gameList->games)
        game->UpdateRounds();
    return gameList->games.Items();
}

} // namespace Vantorra
