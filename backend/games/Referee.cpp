/*
 * Takes a game from Request through Running to Finished, and keeps its chat. The steps work on a
 * game that the caller has loaded: they check their conditions, change that copy, save it and only
 * then notify the other side. Advance and Finish change the game without saving it, so Play and
 * Resign save once after them.
 */
#include "backend/games/Referee.h"

#include "backend/accounts/Users.h"
#include "backend/core/ApiError.h"
#include "backend/core/Saturating.h"
#include "backend/core/World.h"
#include "backend/games/Games.h"
#include "backend/progress/Statistics.h"
#include "backend/push/Pushes.h"
#include "backend/samples/SampleOpponents.h"

namespace Backend::Referee {
namespace {

/// The app tells a resignation by the totals 0 and this.
constexpr int kWalkoverScore = 300;

void RequireOnSpeakingTerms(World& world, UserId one, UserId other)
{
    if (Users::AreEstranged(world, one, other))
        throw ApiError(ApiError::kBlocked);
}

void Announce(World& world, const Game& game, UserId actor)
{
    Pushes::Send(world, game.OpponentOf(actor), Pushes::kGameGroup);
    SampleOpponents::NoticeGame(world, game);
}

void SaveAndAnnounce(World& world, Game& game, UserId actor)
{
    Games::Save(world, game);
    Announce(world, game, actor);
}

/// The player's request to `invited`, made now unless it is pending already.
Game Ask(World& world, UserId player, UserId invited, int language)
{
    // Returning the pending request keeps a repeated call from inserting a second game or
    // notifying anyone again.
    for (Game& pending : Games::WaitingFor(world, invited, language)) {
        if (pending.players[0] == player && !pending.IsTeamInvitation())
            return std::move(pending);
    }
    Game game{.language = language, .randomOpponent = invited == Game::kNobody, .players = {player, invited}};
    // Insert comes first because it gives the game its id, which the announcement may need.
    Games::Insert(world, game);
    Announce(world, game, player);
    return game;
}

void Finish(World& world, Game& game)
{
    // The scores have to be final by now, as the statistics get the game as it stands.
    game.state = GameState::Finished;
    Statistics::RecordGame(world, game);
}

void Advance(World& world, Game& game)
{
    // Only the current round counts. With three rounds, the second turn of round 0 or 1 moves on
    // to the next, and that of round 2 finishes the game.
    if (!std::ranges::all_of(game.turns[game.round], &Turn::done))
        return;
    if (game.round + 1 < Game::kRounds)
        ++game.round;
    else
        Finish(world, game);
}

} // namespace

Game Invite(World& world, UserId player, UserId invited, int language)
{
    Require(player != invited, "a game takes two");
    RequireOnSpeakingTerms(world, player, invited);
    return Ask(world, player, invited, language);
}

Game SeekOpponent(World& world, UserId player, int language)
{
    // The longest waiting come first. The player's own open request is passed over here, and Ask
    // finds it again if nobody else fits.
    for (Game& game : Games::WaitingFor(world, Game::kNobody, language)) {
        if (game.players[0] != player && !Users::AreEstranged(world, player, game.players[0])) {
            Accept(world, game, player);
            return std::move(game);
        }
    }
    return Ask(world, player, Game::kNobody, language);
}

void Accept(World& world, Game& game, UserId player)
{
    Require(game.players[0] != player, "the invitation is the player's own");
    Require(!game.IsTeamInvitation(), "the invitation is into a team");
    // A repeated call ends here, without another save or push.
    if (game.state != GameState::Request)
        return;
    game.players[1] = player;
    game.state = GameState::Running;
    SaveAndAnnounce(world, game, player);
}

void Decline(World& world, const Game& game, UserId player)
{
    Require(game.state == GameState::Request, "the game has begun");
    Games::Remove(world, game.id);
    // The row is gone, but the caller's copy still tells who the opponent is.
    Pushes::Send(world, game.OpponentOf(player), Pushes::kGameGroup);
}

void Play(World& world, Game& game, UserId player, int round, const PlayedRound& played)
{
    // A finished game passes, for the sake of a round that was under way when the opponent
    // resigned.
    Require(game.state != GameState::Request && round <= game.round, "the round has not begun");
    const int seat = game.SeatOf(player);
    Turn& turn = game.turns[round][seat];
    // A round sent twice must not earn its rewards twice.
    if (turn.done)
        return;

    // This writes into the game and sets `done`, which Advance looks at below.
    turn = played.AsTurn();
    world.levels.Reward(world, player, played);
    Statistics::RecordRound(world, player, game.language, played);
    // A round that was under way when the opponent resigned earns its rewards, but leaves the result alone.
    if (game.state == GameState::Running) {
        // The score has to be added before Advance, which may finish the game and record its
        // result.
        Saturating::Add(game.scores[seat], played.score);
        Advance(world, game);
    }
    SaveAndAnnounce(world, game, player);
}

void Resign(World& world, Game& game, UserId player)
{
    Require(game.state != GameState::Request, "the game has not begun");
    if (game.state == GameState::Finished)
        return;
    // Replaces what was scored so far: if the player in seat 1 resigns at 412 to 380, the result
    // is 300 to 0.
    game.scores.fill(kWalkoverScore);
    game.scores[game.SeatOf(player)] = 0;
    Finish(world, game);
    SaveAndAnnounce(world, game, player);
}

void Say(World& world, Game& game, UserId player, std::string message)
{
    Require(!message.empty(), "the message is empty");
    const UserId listener = game.OpponentOf(player);
    // Checked for each message, since the two may have fallen out after the game began.
    RequireOnSpeakingTerms(world, player, listener);
    game.chat.push_back({.timeSent = ToMillis(world.now), .sender = player, .message = std::move(message)});
    Games::Save(world, game);
    Pushes::Send(world, listener, Pushes::kChatGroup);
    SampleOpponents::NoticeChat(world, game);
}

void MarkChatRead(World& world, Game& game, UserId reader)
{
    bool changed = false;
    for (ChatMessage& message : game.chat) {
        if (message.sender != reader && !message.read)
            changed = message.read = true;
    }
    // Saving raises `lastUpdated`, so merely opening a chat with nothing new must not do it.
    if (changed)
        Games::Save(world, game);
}

} // namespace Backend::Referee
