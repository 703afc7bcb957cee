/*
 * Checks which statistics the client keeps in its cache, how it looks them up, and that they
 * survive a restart. Scripted JSON answers stand behind each request, and the tests compare the
 * outcome with the cache.
 */
#include "gameserver/api/statistics/StatisticMethods.h"

#include "tests/support/gameserver/GameServerTest.h"

namespace Testing {
namespace {

using namespace Vantorra;
using StatisticMethodsTest = LoggedInTest;

TEST_F(StatisticMethodsTest, OnlyThePlayersOrdinaryGamesAreCached)
{
    server.On("game/common/readAllPlayerStats", Reply::Ok(R"({"statistics": [
        {"userId": 77, "language": 4, "type": 0, "won": 9}, {"userId": 77, "language": 4, "type": 3}]})"));
    Outcome<UserStatistics> other;
    // Another user's statistics reach the caller but must not be stored as the player's own.
    StatisticMethods::GetAllUserStats(5, other.Receiver());
    Settle();
    EXPECT_EQ(other.answer->statistics.size(), 1U);
    EXPECT_FALSE(StatisticMethods::GetAllPlayerStatisticFromCache());

    StatisticMethods::GetAllPlayerStats({});
    Settle();
    Restart();

    // Of the two entries only the one of type 0 is left, and it is read after a restart, so it was
    // stored.
    EXPECT_EQ(StatisticMethods::GetAllPlayerStatisticFromCache()->statistics.size(), 1U);
    EXPECT_EQ(StatisticMethods::GetUserStatisticFromCache(kPlayerId, 4)->won, 9);
}

TEST_F(StatisticMethodsTest, AnUnchangedEntryComesFromTheCache)
{
    server.Once("game/common/readPlayerStats", Reply::Ok(R"({"userId": 77, "language": 4, "ranking": 1320})"));
    // This answer carries no statistics at all, so the ranking of 1320 in the second pass can only
    // come from what the first one stored.
    server.Once("game/common/readPlayerStats", Reply::Ok(R"({"status": "CACHE_OK"})"));
    Outcome<UserStatistic> outcome;

    for (int read = 0; read < 2; ++read) {
        StatisticMethods::GetPlayerStats(4, outcome.Receiver());
        Settle();
        ASSERT_TRUE(outcome.answer);
        EXPECT_EQ(outcome.answer->ranking, 1320);
    }
}

TEST_F(StatisticMethodsTest, OpponentsAreCachedByLanguage)
{
    // The list arrives as a single object instead of an array and must still be read as one entry.
    server.On("game/common/listOpponentStats", Reply::Ok(R"({"opponentStatistics": {"language": 7, "won": 2}})"));

    EXPECT_FALSE(StatisticMethods::GetOpponentStatsList(7, {}));
    Settle();

    EXPECT_TRUE(StatisticMethods::GetOpponentStatsListFromCache(7, 0));
    // Language 7 in the second place finds nothing, which would fail if the two arguments were
    // swapped.
    EXPECT_FALSE(StatisticMethods::GetOpponentStatsListFromCache(0, 7));
}

} // namespace
} // namespace Testing
