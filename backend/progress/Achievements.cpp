/*
 * Flattens a JSON table of achievement kinds into a list of levels and joins it with the steps
 * stored for each player. The list is built once and only read afterwards. Completion is not
 * stored: View derives it by comparing the steps done with those that the level needs.
 */
#include "backend/progress/Achievements.h"

#include "backend/core/ApiError.h"
#include "backend/core/World.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

/// The id of a level is its kind's number times this, plus its own number.
constexpr int kIdsPerKind = 10;

} // namespace

Achievements::Achievements(const Json& table)
{
    for (const Json& kind : table) {
        int number = 0;
        for (const Json& steps : kind.at("steps")) {
            ++number;
            // The second level of kind 3, with 5 points, gets id 3 * 10 + 2 = 32 and 5 * 2 = 10
            // points. Ids stay distinct for up to ten levels a kind; an eleventh of kind 3 would
            // be 41, the first of kind 4.
            m_levels.push_back({
                .id = kind.at("kind").get<int>() * kIdsPerKind + number,
                .kind = kind.at("name"),
                .number = number,
                .steps = steps,
                .points = kind.at("points").get<int>() * number,
            });
        }
    }
}

Json Achievements::ListView(World& world, UserId player) const
{
    std::map<std::int64_t, std::int64_t> stepsDone;
    for (const auto& row : world.db.Run("SELECT achievement_id, steps FROM achievements WHERE user_id = ?", {player}))
        stepsDone[row.Number(0)] = row.Number(1);

    Json list = Json::array();
    // Looking up a level without a row adds it to the map with 0 steps, which is the right value
    // for it.
    for (const Level& level : m_levels)
        list.push_back(View(level, player, stepsDone[level.id]));
    return list;
}

Json Achievements::Report(World& world, UserId player, std::int64_t id, std::int64_t steps, bool completed) const
{
    const auto level = std::ranges::find(m_levels, id, &Level::id);
    if (level == m_levels.end())
        throw ApiError(ApiError::kEntityNotFound, "no such achievement");
    // For a level of 50 steps, a report of 70 stores 50, and a later report of 20 leaves it at 50.
    // The completed flag stores 50 whatever the count says. The view shows the stored value, which
    // can be higher than the one reported.
    const auto stepsDone =
        world.db.Number("INSERT INTO achievements VALUES (?, ?, ?) "
                        "ON CONFLICT DO UPDATE SET steps = max(steps, excluded.steps) RETURNING steps",
                        {player, id, completed ? level->steps : std::min(steps, level->steps)});
    return View(*level, player, stepsDone.value());
}

Json Achievements::View(const Level& level, UserId player, std::int64_t stepsDone)
{
    const Json progress{
        {"achivementId", level.id}, // Spelled as the app reads it.
        {"applicationId", kApplicationId}, {"userId", player}, {"completed", stepsDone >= level.steps},
        {"stepsComplete", stepsDone},
    };
    return {
        {"status", "OK"},       {"achievementId", level.id},   {"applicationId", kApplicationId},
        {"name", level.kind},   {"level", level.number},       {"pointValue", level.points},
        {"steps", level.steps}, {"userAchievement", progress},
    };
}

} // namespace Backend
