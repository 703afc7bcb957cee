/*
 * Answers the two tournament requests: playing a round and claiming a prize. Each loads a
 * tournament as a copy, changes it and saves it, then answers with the player's current tournament
 * read afresh from storage. Both can be repeated without paying twice, through the delivery record
 * for a round and the claimed flag for a prize.
 */
#include "backend/Routes.h"

#include "backend/accounts/UserViews.h"
#include "backend/accounts/Users.h"
#include "backend/core/ApiError.h"
#include "backend/core/Deliveries.h"
#include "backend/core/World.h"
#include "backend/games/GameJson.h"
#include "backend/games/PlayedRound.h"
#include "backend/progress/Statistics.h"
#include "backend/shop/Wallets.h"
#include "backend/tournaments/Tournaments.h"
#include "backend/wire/Router.h"

namespace Backend {
namespace {

/// What an app that knows of no tournament sends for an id.
constexpr TournamentId kAnyTournament = -1;

Json CurrentView(World& world, UserId player)
{
    // Both callers have made sure that the player entered a tournament; without an entry, value()
    // throws.
    return Tournaments::View(world, Tournaments::FindOf(world, player).value());
}

Tournament TournamentToPlay(World& world, const Request& request, int language)
{
    // The named tournament may be an earlier one of the player's, not just the current one.
    if (const TournamentId id = request.body.Number("tournamentId"); id != kAnyTournament)
        return Tournaments::GetOwn(world, id, request.userId);
    auto current = Tournaments::FindOf(world, request.userId);
    return current ? std::move(*current) : Tournaments::Enter(world, request.userId, language);
}

/// A round that arrives after the week's end still earns its rewards. A repeat is known by its moves and their times.
Json PlayTournament(World& world, const Request& request)
{
    const UserId player = request.userId;
    const int language = request.body.Object("round").Language("languageId");
    const auto played = PlayedRound::FromRequest(request.body, 0, PlayedRound::kShortLength);
    Tournament tournament = TournamentToPlay(world, request, language);
    // All that a round earns is inside this branch, so a repeat changes no rewards, statistics or
    // scores and just gets the current state.
    if (Deliveries::IsFirst(world, player, Json{"tournament", player, played.AsTurn()}.dump())) {
        world.levels.Reward(world, player, played);
        Statistics::RecordRound(world, player, language, played);
        tournament.Record(player, played.score, world.now);
        Tournaments::Save(world, tournament);
    }
    return {{"tournament", CurrentView(world, player)}, {"userProgress", ProgressView(Users::Get(world, player))}};
}

Json ClaimPrize(World& world, const Request& request)
{
    const UserId player = request.userId;
    Tournament tournament = Tournaments::GetOwn(world, request.body.Number("tournamentId"), player);
    Require(tournament.IsFinished(world.now), "the tournament is still running");
    // The flag is set and its old value tested in one step. Find cannot give null here, as GetOwn
    // has thrown for anyone who does not take part.
    if (!std::exchange(tournament.Find(player)->claimed, true)) {
        const auto standings = tournament.Standings(world.now);
        const int prize = std::ranges::find(standings, player, &Tournament::Place::user)->prize;
        Wallets::Credit(world, player, {Currency::Coins, prize});
        Tournaments::Save(world, tournament);
        // The finished tournament counts as being on its last day, so Enter cannot choose it
        // again. It also moves the player's entry, on which CurrentView below depends.
        Tournaments::Enter(world, player, tournament.language);
    }
    // The claimed tournament forms the answer itself, with the player's next one nested in it.
    Json answer = Tournaments::View(world, tournament);
    answer["tournament"] = CurrentView(world, player);
    return answer;
}

} // namespace

void AddTournamentRoutes(Router& router)
{
    router.Add("tournament/playTournament", PlayTournament);
    router.Add("tournament/claimPrice", ClaimPrize);
}

} // namespace Backend
