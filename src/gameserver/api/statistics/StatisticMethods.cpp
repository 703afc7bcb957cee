/*
 * Reads statistics from the cache and from the server. The typical read looks up the cached entry,
 * queues a request, returns the entry at once and later hands the answer to the receiver through a
 * lambda that filters or caches it first. Who the player is comes from UserMethods, and it decides
 * whether a full set may be cached. The full set goes through StatisticsCache(), the other entries
 * through the plain cache.
 */
#include "gameserver/api/statistics/StatisticMethods.h"

#include "gameserver/api/statistics/StatisticRequests.h"
#include "gameserver/api/users/UserMethods.h"
#include "gameserver/model/MemberListSerializer.h"

namespace Vantorra {
namespace {

using UserStatisticsCacheSerializer = MemberListSerializer<UserStatistics, UserStatistic>;

/// The cache, once it knows how a set of statistics is stored.
TessaroConnector::TessaroCache& StatisticsCache()
{
    // Registering on first use means that each read or write of a full set here goes through this
    // function; calling Cache() directly for one could come before its serializer is known.
    if (Methods::IsFirstRegistration("StatisticMethods")) {
        Methods::Cache().RegisterCacheSerializer<UserStatistics>(std::make_unique<UserStatisticsCacheSerializer>(
            &UserStatistics::statistics, "userStatisticCacheKeys",
            "A statistic with statisticId %1 was not found in the cache"));
    }
    return Methods::Cache();
}

// False when there is no player, whatever the id.
bool IsPlayer(qint64 userId)
{
    const auto player = UserMethods::Player();
    return player && player->userId == userId;
}

// Sets just the language; the other fields keep the defaults of Game.
std::shared_ptr<Game> OrdinaryGameIn(int language)
{
    auto game = std::make_shared<Game>();
    game->language = language;
    return game;
}

RequestReadPlayerStats StatsRequest(qint64 userId, int language)
{
    RequestReadPlayerStats request;
    request.user = std::make_shared<TessaroConnector::User>();
    request.user->userId = userId;
    request.game = OrdinaryGameIn(language);
    return request;
}

} // namespace

std::shared_ptr<UserStatistic> StatisticMethods::GetUserStatisticFromCache(qint64 userId, int language)
{
    return Cache().GetCacheEntry<UserStatistic>(
        UserStatistic::CacheIdentifierFor(userId, UserStatistic::kOrdinaryGames, language));
}

std::shared_ptr<UserStatistic> StatisticMethods::GetPlayerStatsFromCache(int language)
{
    const auto player = UserMethods::Player();
    return player ? GetUserStatisticFromCache(player->userId, language) : nullptr;
}

std::shared_ptr<UserStatistic> StatisticMethods::GetPlayerStats(int language,
                                                                const RequestReceiver<UserStatistic>& receiver)
{
    const auto player = UserMethods::Player();
    if (!player)
        return nullptr;
    auto cached = GetPlayerStatsFromCache(language);
    auto request = StatsRequest(player->userId, language);
    // Sends the keys of the held entry along, so that the server can answer that it still holds
    // instead of sending it again.
    request.CopyCacheKeys(cached);
    // Captures the cached entry as well, because the receiver gets that one when caching the
    // answer yields nothing.
    const auto passOn = [receiver, cached](const std::shared_ptr<UserStatistic>& answer) {
        // A note that the cached entry still holds need not say which entry that is.
        const auto entry = Cache().DoCache(answer);
        receiver(entry ? entry : cached, nullptr);
    };
    Send(std::move(request), passOn, receiver);
    return cached;
}

void StatisticMethods::GetUserStats(qint64 userId, int language, const RequestReceiver<UserStatistic>& receiver)
{
    // Goes straight to the queue with the caller's receiver, so no step in between touches the
    // cache, even if the id is the player's own.
    QueueExecutor().QueueRequest(StatsRequest(userId, language), receiver);
}

std::shared_ptr<UserStatistics> StatisticMethods::GetAllUserStats(qint64 userId,
                                                                  const RequestReceiver<UserStatistics>& receiver)
{
    // Team play entries are dropped before the set is cached, so the stored copy has none.
    // IsPlayer is asked when the answer arrives, not when the request is sent: if the player has
    // changed in between, the answer about the earlier one is passed on uncached.
    const auto passOn = [userId, receiver](const std::shared_ptr<UserStatistics>& answer) {
        RemoveTeamPlayStats(answer);
        receiver(IsPlayer(userId) ? StatisticsCache().DoCache(answer) : answer, nullptr);
    };
    Send(RequestReadAllPlayerStats::For(userId), passOn, receiver);
    // For anyone but the player this is null, and the receiver is the only way to the data.
    return IsPlayer(userId) ? RemoveTeamPlayStats(GetAllPlayerStatisticFromCache()) : nullptr;
}

std::shared_ptr<UserStatistics> StatisticMethods::GetAllPlayerStats(const RequestReceiver<UserStatistics>& receiver)
{
    const auto player = UserMethods::Player();
    return player ? GetAllUserStats(player->userId, receiver) : nullptr;
}

std::shared_ptr<UserStatistics> StatisticMethods::GetAllPlayerStatisticFromCache()
{
    return StatisticsCache().GetCacheEntry<UserStatistics>(UserStatistics::kCacheIdentifier);
}

std::shared_ptr<UserStatistics> StatisticMethods::RemoveTeamPlayStats(std::shared_ptr<UserStatistics> userStats)
{
    // A null set, or one whose list is absent, is returned untouched. Otherwise only ordinary
    // games stay: of three entries with one of another type, two remain.
    if (userStats && userStats->statistics.IsPresent()) {
        std::erase_if(userStats->statistics.Edit(),
                      [](const auto& entry) { return entry->type != UserStatistic::kOrdinaryGames; });
    }
    return userStats;
}

std::shared_ptr<OpponentStatsList>
StatisticMethods::GetOpponentStatsList(int language, const RequestReceiver<OpponentStatsList>& receiver)
{
    auto cached = GetOpponentStatsListFromCache(language, UserStatistic::kOrdinaryGames);
    RequestOpponentStatsList request;
    request.game = OrdinaryGameIn(language);
    request.CopyCacheKeys(cached);
    const auto passOn = [receiver](const std::shared_ptr<OpponentStatsList>& answer) {
        Cache().DoCache(answer);
        receiver(answer, nullptr);
    };
    Send(std::move(request), passOn, receiver);
    return cached;
}

std::shared_ptr<OpponentStatsList> StatisticMethods::GetOpponentStatsListFromCache(int language, int type)
{
    // The identifier takes the type before the language, the reverse of this method's parameters.
    // Both are ints, so the compiler would accept them swapped.
    return Cache().GetCacheEntry<OpponentStatsList>(OpponentStatsList::CacheIdentifierFor(type, language));
}

} // namespace Vantorra
