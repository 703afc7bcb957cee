/*
 * Serves the game's settings and accepts its analytics events, which are answered with an empty
 * object and not kept.
 */
#include "backend/Routes.h"

#include "backend/core/World.h"
#include "backend/wire/Router.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

/// The levels and the ads travel as JSON texts inside the settings.
Json LoadSettings(const World& world)
{
    Json settings = world.Table("settings.json");
    settings["adConfig"] = world.Table("ads.json").dump();
    settings["properties"].push_back(
        {{"key", "gameConfigurationPurchasesUnlocked"}, {"value", world.Table("levels.json").dump()}});
    return settings;
}

Json DropAnalytics(World&, const Request&)
{
    return Json::object();
}

} // namespace

void AddSettingsRoutes(Router& router, const World& world)
{
    // The settings are put together once, when the route is added, and held by the handler. Each
    // request gets a copy with its own timestamp, so a table that changes later does not show
    // here.
    router.Add("game/tembit/settings", [settings = LoadSettings(world)](World& current, const Request&) {
        Json answer = settings;
        answer["timestamp"] = ToMillis(current.now);
        return answer;
    });
    router.Add("game/tembit/events", DropAnalytics);
    router.Add("game/common/registerCustomEvent", DropAnalytics);
}

} // namespace Backend
