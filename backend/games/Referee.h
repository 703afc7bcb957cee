#pragma once

#include "backend/games/Game.h"
#include "backend/games/PlayedRound.h"

/// The course of a game, for people and sample players alike. Each step saves the game and tells the opponent, throws
/// `ApiError` when it is against the rules, and changes nothing when it is repeated.
namespace Backend::Referee {

[[nodiscard]] Game Invite(World& world, UserId player, UserId invited, int language);

/// Pairs the player with someone who is waiting, or leaves the player waiting.
[[nodiscard]] Game SeekOpponent(World& world, UserId player, int language);

/// Starts a game that waits for this player, or for anyone.
void Accept(World& world, Game& game, UserId player);

/// Declines or withdraws a request, which is then gone.
void Decline(World& world, const Game& game, UserId player);

void Play(World& world, Game& game, UserId player, int round, const PlayedRound& played);
void Resign(World& world, Game& game, UserId player);

void Say(World& world, Game& game, UserId player, std::string message);
void MarkChatRead(World& world, Game& game, UserId reader);

} // namespace Backend::Referee
