#include "backend/Routes.h"

#include "backend/accounts/Users.h"
#include "backend/games/GameViews.h"
#include "backend/games/Games.h"
#include "backend/tournaments/Tournaments.h"
#include "backend/wire/Caching.h"
#include "backend/wire/Router.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

constexpr int kFinishedGamesShown = 20;

/// The app's cache entries by game id.
using HeldGames = std::map<GameId, Fields>;

HeldGames ReadHeldGames(const Fields& body)
{
    HeldGames held;
    for (const Fields& list : body.Objects("requests")) {
        for (const Fields& entry : list.Objects("cacheEntries"))
            held.emplace(entry.Number("id"), entry);
    }
    return held;
}

Json ListView(World& world, const std::vector<Game>& games, const HeldGames& held)
{
    Json views = Json::array();
    for (const Game& game : games) {
        Json view = GameViewWithoutBoards(world, game);
        if (const auto entry = held.find(game.id); entry != held.end() && Caching::IsHeld(view, entry->second))
            view = Caching::Unchanged(view, {"id"});
        else
            AddBoards(view, Games::BoardsOf(world, game.id));
        views.push_back(std::move(view));
    }
    return {{"status", "OK"}, {"games", std::move(views)}};
}

Json RefreshLists(World& world, const Request& request)
{
    const UserId player = request.userId;
    std::vector<Game> sent;
    std::vector<Game> received;
    for (Game& game : Games::OfPlayer(world, player, GameState::Request)) {
        if (game.players[0] != player && !Users::AreEstranged(world, player, game.players[0]))
            received.push_back(std::move(game));
        else if (game.players[0] == player && !game.IsTeamInvitation())
            sent.push_back(std::move(game));
    }

    const HeldGames held = ReadHeldGames(request.body);
    Json answer;
    answer["cacheableGameList"] = Json::array({
        ListView(world, sent, held),
        ListView(world, received, held),
        ListView(world, Games::OfPlayer(world, player, GameState::Running), held),
        ListView(world, Games::OfPlayer(world, player, GameState::Finished, kFinishedGamesShown), held),
    });
    if (const auto tournament = Tournaments::FindOf(world, player);
        tournament && request.body.Flag("includeTournaments"))
        answer["tournament"] = Tournaments::View(world, *tournament);
    return answer;
}

} // namespace

void AddGameListRoutes(Router& router)
{
    router.Add("game/tembit/refreshCache", RefreshLists);
}

} // namespace Backend
