/*
 * Answers the app's four requests for statistics by asking Statistics for the records and shaping
 * them as JSON. The two that read a player's statistics take the user from the body, so they can
 * show somebody else; the list of rivalries is that of the requesting user, and the ranking list
 * depends on the language alone.
 */
#include "backend/Routes.h"

#include "backend/accounts/UserViews.h"
#include "backend/accounts/Users.h"
#include "backend/progress/Statistics.h"
#include "backend/wire/Caching.h"
#include "backend/wire/Router.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

constexpr int kLeadersShown = 50;

UserId NamedUser(World& world, const Request& request)
{
    return Users::Get(world, request.body.Object("user").Number("userId")).id;
}

int NamedLanguage(const Request& request)
{
    return request.body.Object("game").Language("language");
}

Json ReadStatistic(World& world, const Request& request)
{
    const Statistic statistic = Statistics::Of(world, NamedUser(world, request), NamedLanguage(request));
    const Json view = Caching::Stamped(Statistics::View(statistic));
    // The view is stamped before it is compared, and the short answer is made from the same
    // stamped view. The three names listed are the members that tell one statistic from another.
    return Caching::IsHeld(view, request.body) ? Caching::Unchanged(view, {"userId", "type", "language"}) : view;
}

Json ReadAllStatistics(World& world, const Request& request)
{
    const UserId user = NamedUser(world, request);
    // Unlike Of, AllOf makes up no blank record, so the list can be empty. The blank entry added
    // in that case is only shown, not saved.
    std::vector<Statistic> statistics = Statistics::AllOf(world, user);
    // The profile has a page for each entry, and would have none for a newcomer.
    if (statistics.empty())
        statistics.push_back({.userId = user});

    Json views = Json::array();
    for (const Statistic& statistic : statistics)
        views.push_back(Caching::Stamped(Statistics::View(statistic)));
    return {{"statistics", std::move(views)}};
}

/// Always in full: the app hands this answer on as it comes, without looking into its cache.
Json ListRivalries(World& world, const Request& request)
{
    const int language = NamedLanguage(request);
    Json views = Json::array();
    for (const auto& [opponent, won, lost, draw] : Statistics::RivalriesOf(world, request.userId, language)) {
        // The number of matches is not stored with a rivalry but added up here: 3 won, 2 lost and
        // 1 drawn are sent as 6.
        views.push_back({
            {"opponent", PublicView(world, Users::Get(world, opponent), language)},
            {"matchesPlayed", won + lost + draw},
            {"won", won},
            {"lost", lost},
            {"draw", draw},
            {"language", language},
            {"type", 0},
        });
    }
    return {{"opponentStatistics", std::move(views)}};
}

Json LeaderView(World& world, const User& user, int language)
{
    const Json ranking{
        {"userId", user.id},
        {"applicationId", kApplicationId},
        {"language", language},
        {"type", 0},
        {"ranking", Statistics::RankingOf(world, user.id, language)},
    };
    // The outer "ranking" holds the object built above, and the number sits inside it under the
    // same name.
    Json view{
        {"userName", user.name},
        {"avatarId", user.avatarId},
        {"useFacebookImage", user.useSocialImage},
        {"ranking", ranking},
    };
    // A user without a social id gets no such member at all, not an empty one.
    if (!user.socialId.empty())
        view["facebookid"] = user.socialId;
    return view;
}

Json ListLeaders(World& world, const Request& request)
{
    const int language = NamedLanguage(request);
    Json views = Json::array();
    // The views keep the order in which Leaders returns the ids, best first. No place number is
    // sent, so the order alone tells the places.
    for (const UserId id : Statistics::Leaders(world, language, kLeadersShown))
        views.push_back(LeaderView(world, Users::Get(world, id), language));
    return {{"rankingWrapper", std::move(views)}};
}

} // namespace

void AddStatisticsRoutes(Router& router)
{
    router.Add("game/tembit/readPlayerStats", ReadStatistic);
    router.Add("game/tembit/readAllPlayerStats", ReadAllStatistics);
    router.Add("game/tembit/listOpponentStats", ListRivalries);
    router.Add("game/tembit/listRankings", ListLeaders);
}

} // namespace Backend
