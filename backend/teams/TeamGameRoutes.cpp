/*
 * Answers the app's requests to be offered a team game, to accept one and to play a round of it.
 * Each handler reads the request's fields, leaves the rules to TeamGames and turns the resulting
 * game into JSON with TeamGameView. The player is taken from the request's user id, and GetOwn
 * checks that the game is theirs before anything is changed.
 */
#include "backend/Routes.h"

#include "backend/accounts/UserViews.h"
#include "backend/accounts/Users.h"
#include "backend/games/GameViews.h"
#include "backend/teams/TeamGames.h"
#include "backend/teams/TeamViews.h"
#include "backend/wire/Router.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

/// Keeps the winnings from overflowing.
constexpr int kMaxBet = 1'000'000;

Json TeamGameView(World& world, const TeamGame& teamGame)
{
    const Game& game = teamGame.game;
    Json view = GameViewWithoutBoards(world, game);
    AddBoards(view, teamGame.boards);
    // The app takes a game for ended as soon as the opponent is done with the last round, and would strand the bet.
    for (Json& round : view.at("rounds"))
        round["player2Done"] = round.at("player1Done");
    view["teamPoolId"] = std::to_string(game.id);
    // Seat 1 is the opponent. The value is null when that player has no statistics at all.
    view["statistics"] = PlayProfileView(world, game.players[1], game.language);
    view["odds"] = teamGame.odds;
    view["betAmount"] = teamGame.bet;
    return view;
}

Json RequestTeamGame(World& world, const Request& request)
{
    Json games = Json::array();
    for (const TeamGame& offer : TeamGames::Offer(world, request.userId, request.body.Language("gameLanguage")))
        games.push_back(TeamGameView(world, offer));
    return {{"games", std::move(games)}};
}

/// Of the game that the request echoes, only the id is taken.
Json AcceptTeamGame(World& world, const Request& request)
{
    TeamGame game = TeamGames::GetOwn(world, request.body.Object("game").Number("id"), request.userId);
    // Accept changes this same game object, so the view below shows the bet and the new state
    // without loading it again.
    TeamGames::Accept(world, game, request.body.Count("betAmount", kMaxBet));
    return {{"game", TeamGameView(world, game)}};
}

Json PlayTeamRound(World& world, const Request& request)
{
    const Fields round = request.body.Object("round");
    TeamGame game = TeamGames::GetOwn(world, round.Number("gameId"), request.userId);
    TeamGames::Play(world, game, round.Count("round"),
                    PlayedRound::FromRequest(request.body, 0, PlayedRound::kShortLength));

    // Built after the round is played, so that the team, the league and the progress include what
    // the round has just brought.
    Json answer = OwnTeamAnswer(world, request.userId);
    answer["game"] = TeamGameView(world, game);
    answer["userProgress"] = ProgressView(Users::Get(world, request.userId));
    return answer;
}

} // namespace

void AddTeamGameRoutes(Router& router)
{
    router.Add("team/requestTeamGame", RequestTeamGame);
    router.Add("team/acceptTeamGame", AcceptTeamGame);
    router.Add("team/playTeamRound", PlayTeamRound);
}

} // namespace Backend
