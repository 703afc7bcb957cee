#pragma once

#include "gameserver/api/Methods.h"
#include "gameserver/model/statistics/OpponentStats.h"
#include "gameserver/model/statistics/UserStatistic.h"

namespace Vantorra {

/// Players' statistics of ordinary games. A read returns the cached copy, or null, and hands the server's to the
/// receiver later. What is about the player sends nothing while there is none.
class StatisticMethods : public Methods {
public:
    [[nodiscard]] static std::shared_ptr<UserStatistic> GetUserStatisticFromCache(qint64 userId, int language);
    [[nodiscard]] static std::shared_ptr<UserStatistic> GetPlayerStatsFromCache(int language);
    static std::shared_ptr<UserStatistic> GetPlayerStats(int language, const RequestReceiver<UserStatistic>& receiver);
    /// The answer is not cached.
    static void GetUserStats(qint64 userId, int language, const RequestReceiver<UserStatistic>& receiver);

    /// Only the player's own are cached.
    static std::shared_ptr<UserStatistics> GetAllUserStats(qint64 userId,
                                                           const RequestReceiver<UserStatistics>& receiver);
    static std::shared_ptr<UserStatistics> GetAllPlayerStats(const RequestReceiver<UserStatistics>& receiver);
    [[nodiscard]] static std::shared_ptr<UserStatistics> GetAllPlayerStatisticFromCache();

    /// Changes the set in place and returns it.
    static std::shared_ptr<UserStatistics> RemoveTeamPlayStats(std::shared_ptr<UserStatistics> userStats);

    static std::shared_ptr<OpponentStatsList> GetOpponentStatsList(int language,
                                                                   const RequestReceiver<OpponentStatsList>& receiver);
    [[nodiscard]] static std::shared_ptr<OpponentStatsList> GetOpponentStatsListFromCache(int language, int type);
};

} // namespace Vantorra
