/*
 * Connects two router paths to the achievements table, taking the player from the request itself
 * and not from its body.
 */
#include "backend/Routes.h"

#include "backend/core/World.h"
#include "backend/wire/Router.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

Json ListAchievements(World& world, const Request& request)
{
    return {{"achievement", world.achievements.ListView(world, request.userId)}};
}

Json ReportAchievement(World& world, const Request& request)
{
    const Fields level = request.body.Object("achievement");
    const Fields progress = level.Object("userAchievement");
    // The id sits on the outer object and the progress on the inner one. The count is passed on
    // uncapped, since Report limits it to the level's steps.
    return world.achievements.Report(world, request.userId, level.Number("achievementId"),
                                     progress.Count("stepsComplete"), progress.Flag("completed"));
}

} // namespace

void AddAchievementRoutes(Router& router)
{
    router.Add("achievement/listAchievements", ListAchievements);
    router.Add("achievement/reportAchievement", ReportAchievement);
}

} // namespace Backend
