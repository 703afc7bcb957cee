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

/// Put together as text: with an empty cache, the boards are nearly all of it, and are passed on as they are stored.
std::string ListText(World& world, const std::vector<Game>& games, const HeldGames& held, PlayerViews& players)
{
    std::string text = R"({"status":"OK","games":[)";
    const std::size_t start = text.size();
    for (const Game& game : games) {
        Json view = GameViewWithoutBoards(world, game, players);
        const auto entry = held.find(game.id);
        // A game whose boards cannot be read is left out, as one that cannot be read itself; an app that holds the
        // game already holds its boards as they were.
        const auto shown = entry != held.end() && Caching::IsHeld(view, entry->second)
            ? std::optional(Caching::Unchanged(view, {"id"}).dump())
            : GameTextWithStoredBoards(world, std::move(view), game.id);
        if (!shown)
            continue;
        if (text.size() > start)
            text += ',';
        text += *shown;
    }
    return text + "]}";
}

std::string RefreshLists(World& world, const Request& request)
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
    PlayerViews players;
    std::string text = R"({"status":"OK","cacheableGameList":[)";
    text += ListText(world, sent, held, players) + ',';
    text += ListText(world, received, held, players) + ',';
    text += ListText(world, Games::OfPlayer(world, player, GameState::Running), held, players) + ',';
    text += ListText(world, Games::OfPlayer(world, player, GameState::Finished, kFinishedGamesShown), held, players);
    text += ']';
    if (const auto tournament = Tournaments::FindOf(world, player);
        tournament && request.body.Flag("includeTournaments"))
        text += R"(,"tournament":)" + Tournaments::View(world, *tournament).dump();
    return text + '}';
}

} // namespace

void AddGameListRoutes(Router& router)
{
    router.AddText("game/tembit/refreshCache", RefreshLists);
}

} // namespace Backend
