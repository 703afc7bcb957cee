/*
 * Checks what a player gathers over time and what the app is told at its start: levels and their
 * rewards, achievements, cached statistics, and the features and ad units of the settings. The
 * tests send requests through the fixture's clients and look for the effect in later answers or in
 * the balances.
 */
#include "tests/backend/BackendTest.h"

#include <set>

namespace Backend {
namespace {

using namespace Requests;
using Progress = BackendTest;

TEST_F(Progress, TheSettingsListEveryFeatureOnceAndKeepTheAdUnitsApart)
{
    const Json settings = ann.Call("game/tembit/settings");
    const Json& property = settings["properties"].back();
    ASSERT_EQ(property["key"], "gameConfigurationPurchasesUnlocked");
    // The property's value is JSON kept as text, so it is parsed a second time.
    const Json levels = Json::parse(property["value"].get<std::string>())["levels"];
    std::multiset<std::string> features;
    for (const Json& level : levels) {
        for (const Json& feature : level["features"])
            features.insert(feature["name"].get<std::string>());
    }
    EXPECT_EQ(levels.size(), 40U);
    EXPECT_EQ(features.size(), 49U);
    // A multiset keeps duplicates and sorts them side by side, so comparing neighbours finds any
    // feature listed twice.
    EXPECT_EQ(std::ranges::adjacent_find(features), features.end());

    // The app finds a placement by searching the ad network's messages for its unit id.
    std::vector<std::string> units;
    for (const Json& format : Json::parse(settings["adConfig"].get<std::string>())) {
        for (const Json& placement : format["placements"])
            units.push_back(placement["adUnitId"]);
    }
    // Each unit must match itself alone: an id that is part of another, as "ad-1" is of "ad-12",
    // would be found twice.
    for (const std::string& unit : units)
        EXPECT_THAT(units, testing::Contains(testing::HasSubstr(unit)).Times(1));
}

TEST_F(Progress, ALevelBeginsBeyondTheLastOnesMaximumAndPaysItsRewardOnce)
{
    backend.SetLevel(ann.userId, 3);
    const GameId game = StartGame();
    // Bob plays first, so that Ann's answer completes the round and the next one can follow.
    const auto levelAfter = [&](int round, int experience) {
        Play(bob, Round(game, round, 1));
        return Play(ann, Round(game, round, 1, experience, 90))["userProgress"]["userExperienceLevel"];
    };
    // 249 points leave Ann at level 3 and the 250th lifts her to 4; the third round must not pay
    // the reward again.
    EXPECT_EQ(levelAfter(0, 249), 3);
    EXPECT_EQ(levelAfter(1, 1), 4);
    EXPECT_EQ(levelAfter(2, 1), 4);
    EXPECT_EQ(backend.Balance(ann.userId, Currency::Coins), 50 + 200);
    // Three rounds bring 90 ink each, 270 in all, yet the balance stops at 200.
    EXPECT_EQ(backend.Balance(ann.userId, Currency::Ink), 200) << "the bottle holds no more";
}

TEST_F(Progress, AReportedAchievementStaysCompletedForThatPlayer)
{
    const auto list = [](WireClient& player) { return player.Call("achievement/listAchievements")["achievement"]; };
    const Json fresh = list(ann);
    std::set<std::string> kinds;
    for (const Json& level : fresh)
        kinds.insert(level["name"].get<std::string>());
    EXPECT_EQ(kinds.size(), 23U);

    Json level = fresh[4];
    level["userAchievement"]["completed"] = true;
    ann.Call("achievement/reportAchievement", {{"achievement", level}});
    // Sends the entry as it was before, not completed, which must not undo the first report.
    ann.Call("achievement/reportAchievement", {{"achievement", fresh[4]}});
    EXPECT_EQ(list(ann)[4]["userAchievement"]["completed"], true);
    EXPECT_EQ(list(ann)[3]["userAchievement"]["completed"], false);
    EXPECT_EQ(list(bob)[4]["userAchievement"]["completed"], false);
}

TEST_F(Progress, AnUnchangedStatisticNamesTheEntryThatTheAppHolds)
{
    Json request = AboutUser(ann.userId);
    request["game"]["language"] = 4;
    const Json statistic = ann.Call("game/tembit/readPlayerStats", request);
    EXPECT_EQ(statistic["ranking"], 1500);

    // With the key of the answer it already holds, the app gets only the members that identify
    // that entry.
    request["cacheKey"] = statistic["cacheKey"];
    EXPECT_EQ(ann.Call("game/tembit/readPlayerStats", request),
              (Json{{"status", "CACHE_OK"}, {"userId", ann.userId}, {"type", 0}, {"language", 4}}));
}

} // namespace
} // namespace Backend
