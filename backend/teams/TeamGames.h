#pragma once

#include "backend/games/BoardMaker.h"
#include "backend/games/PlayedRound.h"

namespace Backend {

/// A bet of a team member, in seat 0, against three rounds that a sample player has played beforehand. It is offered
/// while its state is `Request`; the opponent's total grows only as the player catches up.
struct TeamGame {
    Game game;
    std::vector<GameBoard> boards;
    double odds = 0;
    int bet = 0;
};

/// The course of a team game. Each step throws `ApiError` when it is against the rules, and changes nothing when it is
/// repeated.
namespace TeamGames {

/// Three opponents from other teams, the weakest last: the app shows that one first.
[[nodiscard]] std::vector<TeamGame> Offer(World& world, UserId player, int language);

/// Throws `ApiError` unless the game exists and is the player's.
[[nodiscard]] TeamGame GetOwn(World& world, GameId id, UserId player);

/// Takes the bet. The app resigns without a word, so a game that is still running is now lost.
void Accept(World& world, TeamGame& offer, int bet);

/// The last round settles the bet.
void Play(World& world, TeamGame& teamGame, int round, const PlayedRound& played);

} // namespace TeamGames
} // namespace Backend
