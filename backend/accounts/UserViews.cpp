/*
 * Users are turned into the JSON that the app reads. `PlayerView` starts from `PublicView` and
 * adds the private fields, so whatever is added to the public view reaches other players as well.
 * Statistics, team and tournament are looked up for each view, not taken from the `User`.
 */
#include "backend/accounts/UserViews.h"

#include "backend/core/Saturating.h"
#include "backend/core/Secrets.h"
#include "backend/core/World.h"
#include "backend/progress/Statistics.h"
#include "backend/teams/Teams.h"
#include "backend/tournaments/Tournaments.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

// An empty text leaves the field out altogether, rather than sending it empty.
void SetUnlessEmpty(Json& view, const char* name, std::string_view text)
{
    if (!text.empty())
        view[name] = text;
}

Json InventoryView(const User& user)
{
    Json items = Json::array();
    // The inventory is a set of names, so each item is there once and its count is 1.
    for (const std::string& name : user.inventory)
        items.push_back({{"name", name}, {"count", 1}});
    return items;
}

Json RecordsView(World& world, UserId user)
{
    // Matches are added up over the statistics, while the records take the highest value. Two
    // entries with 10 and 5 matches and best rounds of 50 and 70 give 15 matches and a best round
    // of 70. The sum saturates, so damaged or huge counts cannot overflow it.
    Statistic overall;
    for (const Statistic& statistic : Statistics::AllOf(world, user)) {
        Saturating::Add(overall.matchesPlayed, statistic.matchesPlayed);
        overall.mostWordsInRound = std::max(overall.mostWordsInRound, statistic.mostWordsInRound);
        overall.bestScoreInRound = std::max(overall.bestScoreInRound, statistic.bestScoreInRound);
        overall.bestScoreInMatch = std::max(overall.bestScoreInMatch, statistic.bestScoreInMatch);
    }
    return {
        {"matchesPlayed", overall.matchesPlayed},
        {"mostWords", overall.mostWordsInRound},
        {"bestRound", overall.bestScoreInRound},
        {"bestGame", overall.bestScoreInMatch},
    };
}

} // namespace

Json PublicView(World& world, const User& user, std::optional<int> language)
{
    Json view{
        {"userId", user.id},
        {"username", user.name},
        {"avatarId", user.avatarId},
        {"useFacebookImage", user.useSocialImage},
        {"ranking", Statistics::RankingOf(world, user.id, language)},
        {"userProgress", ProgressView(user)},
    };
    SetUnlessEmpty(view, "facebookId", user.socialId);
    // A player without a team has no `teamDetails` at all.
    if (const auto team = Teams::FindOf(world, user.id)) {
        view["teamDetails"] = {
            {"teamId", team->id}, {"name", team->name}, {"icon", team->icon}, {"division", team->division}};
    }
    return view;
}

Json PlayerView(World& world, const User& user, std::string_view session)
{
    Json view = PublicView(world, user);
    // `update` puts the records beside the public fields, at the top level, and would overwrite a
    // public field of the same name.
    view.update(RecordsView(world, user.id));
    view["password"] = Secrets::Unseal(user.sealedPassword, world.config.sharedKey);
    view["payer"] = user.payer;
    view["inventory"] = InventoryView(user);
    view["blockedUsers"] = user.blocked;
    // The field is missing, not null, while the player is in no tournament.
    if (const auto tournament = Tournaments::IdOf(world, user.id))
        view["tournamentId"] = *tournament;
    SetUnlessEmpty(view, "email", user.email);
    SetUnlessEmpty(view, "session", session);
    return view;
}

Json ProgressView(const User& user)
{
    return {{"userExperience", user.experience}, {"userExperienceLevel", user.level}};
}

} // namespace Backend
