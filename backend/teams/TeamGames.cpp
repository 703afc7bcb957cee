/*
 * Runs a team game from offer to settlement, storing it as a JSON document beside columns for its
 * id, player and state. Offer deals the boards and plays the opponent's rounds in advance, Accept
 * takes the bet and starts the game, and Play fills in the player's turns until the last one leads
 * to Settle. Settle pays out and records the result but does not save, so its callers must save
 * the game afterwards. A player has at most one running game, since accepting an offer first
 * resigns those still running.
 */
#include "backend/teams/TeamGames.h"

#include "backend/core/ApiError.h"
#include "backend/core/Documents.h"
#include "backend/core/Saturating.h"
#include "backend/core/Stored.h"
#include "backend/core/World.h"
#include "backend/games/GameJson.h"
#include "backend/leagues/Season.h"
#include "backend/progress/Statistics.h"
#include "backend/samples/SampleRound.h"
#include "backend/shop/Wallets.h"
#include "backend/teams/Teams.h"
#include "backend/teams/Winnings.h"

namespace Backend {

/// The odds are those that this server offers, and the bet is never below nothing.
void HoldStored(TeamGame& teamGame)
{
    teamGame.odds = Stored::Fraction(teamGame.odds, kLowestOdds, kHighestOdds);
    // A negative bet read from the store becomes 0.
    teamGame.bet = std::max(teamGame.bet, 0);
}

VORLEX_STORED_RECORD(TeamGame, game, boards, odds, bet)

template <>
inline constexpr Shelf kShelf<TeamGame>{.table = "team_games"};

namespace TeamGames {
namespace {

constexpr int kOffers = 3;
constexpr int kMinimumBet = 10;
/// Enough for the offers that a player's devices still show, and for the repeats of a finished game's requests.
constexpr int kGamesKept = 12;
/// The app remembers games of both kinds by their ids, so these stay clear of the ordinary games'.
constexpr GameId kFirstId = 1'000'000'001;

void Save(World& world, TeamGame& teamGame)
{
    Game& game = teamGame.game;
    game.Touch(world.now);
    // The state is repeated in a column of its own, so that queries can select by it without
    // opening the document. Both are written together here and must agree.
    world.db.Run("REPLACE INTO team_games VALUES (?, ?, ?, ?)",
                 {game.id, game.players[0], static_cast<int>(game.state), Json(teamGame).dump()});
}

void ForgetOldGames(World& world, UserId player)
{
    // Running games stay however old they are. Of the others, those outside the player's 12
    // highest ids go: with 15 games and none running, the three lowest are deleted. As each
    // player's highest ids are kept, this never lowers the table's highest id, and no id is given
    // out twice.
    world.db.Run("DELETE FROM team_games WHERE user_id = ?1 AND state != ?2 AND id NOT IN "
                 "(SELECT id FROM team_games WHERE user_id = ?1 ORDER BY id DESC LIMIT ?3)",
                 {player, static_cast<int>(GameState::Running), kGamesKept});
}

/// The sample players of the other teams, the strongest first.
std::vector<const SamplePlayer*> Rivals(World& world, const Team& own)
{
    std::vector<const SamplePlayer*> rivals;
    for (const SamplePlayer& sample : world.samples.All()) {
        // Sample players without a team are left out, as are the player's own teammates.
        if (const auto team = Teams::FindOf(world, sample.id); team && team->id != own.id)
            rivals.push_back(&sample);
    }
    std::ranges::sort(rivals, std::greater(), &SamplePlayer::skill);
    return rivals;
}

TeamGame OfferAgainst(World& world, UserId player, const SamplePlayer& rival, int language)
{
    // On an empty table max is null, and so is null plus one, so coalesce falls back to the first
    // id. Each offer must be saved before the next one is made, or both would get the same id.
    const GameId id = world.db.Number("SELECT coalesce(max(id) + 1, ?) FROM team_games", {kFirstId}).value();
    TeamGame offer{.game = {.id = id, .language = language, .players = {player, rival.id}},
                   .odds = OddsAgainst(rival.skill)};
    for (int round = 0; round < Game::kRounds; ++round) {
        const GameBoard& board = offer.boards.emplace_back(world.boards.Deal(language, round, world.random));
        const auto words = world.boards.Solve(language, board);
        // The opponent's turn is stored now, but its score is not added to the total until the
        // player finishes the same round.
        offer.game.turns[round][1] =
            PlaySampleRound(words, rival.skill, PlayedRound::kShortLength, world.random).AsTurn();
    }
    Save(world, offer);
    return offer;
}

void Settle(World& world, TeamGame& teamGame, Outcome outcome)
{
    const UserId player = teamGame.game.players[0];
    // A win pays by bet and odds, a draw returns just the bet, and a loss leaves both shares at
    // their defaults. The bet was already debited on acceptance, so nothing is taken here.
    const Winnings winnings = outcome == Outcome::Won ? Winnings::Of(teamGame.bet, teamGame.odds)
        : outcome == Outcome::Draw                    ? Winnings{.player = teamGame.bet}
                                                      : Winnings{};
    teamGame.game.state = GameState::Finished;
    Wallets::Credit(world, player, {Currency::Chips, winnings.player});
    Season::RecordGame(world, player, outcome, winnings.team);
}

void ResignRunningGames(World& world, UserId player)
{
    constexpr auto kSql = "SELECT doc FROM team_games WHERE user_id = ? AND state = ?";
    for (TeamGame& running : LoadAll<TeamGame>(world, kSql, {player, static_cast<int>(GameState::Running)})) {
        Settle(world, running, Outcome::Lost);
        Save(world, running);
    }
}

} // namespace

std::vector<TeamGame> Offer(World& world, UserId player, int language)
{
    const auto rivals = Rivals(world, Teams::GetOf(world, player));
    // Splits the ranking into three equal classes. Ten rivals give classes of three, at ranks 0 to
    // 2, 3 to 5 and 6 to 8, and the weakest is left over. Fewer than three rivals give 0, which is
    // refused.
    const std::size_t perClass = rivals.size() / kOffers;
    Require(perClass > 0, "there are no opponents");

    std::vector<TeamGame> offers;
    for (std::size_t rank = 0; rank < kOffers; ++rank) {
        const SamplePlayer* rival = world.Pick(std::span(rivals).subspan(rank * perClass, perClass));
        offers.push_back(OfferAgainst(world, player, *rival, language));
    }
    ForgetOldGames(world, player);
    return offers;
}

TeamGame GetOwn(World& world, GameId id, UserId player)
{
    auto found = LoadOne<TeamGame>(world, "SELECT doc FROM team_games WHERE id = ?", {id});
    if (!found)
        throw ApiError(ApiError::kEntityNotFound, "no such team game");
    if (found->game.players[0] != player)
        throw ApiError(ApiError::kWrongUser, "the game is another player's");
    return std::move(*found);
}

void Accept(World& world, TeamGame& offer, int bet)
{
    // A repeat finds the game running or finished and must not take the bet again.
    if (offer.game.state != GameState::Request)
        return;
    Require(bet >= kMinimumBet, "the bet is too low");
    const UserId player = offer.game.players[0];
    // Debit throws when the chips do not suffice, so it comes before the running games are given
    // up. Those are resigned before this offer is saved as running, or it would be resigned with
    // them.
    Wallets::Debit(world, player, {Currency::Chips, bet});
    ResignRunningGames(world, player);
    offer.bet = bet;
    offer.game.state = GameState::Running;
    Save(world, offer);
}

void Play(World& world, TeamGame& teamGame, int round, const PlayedRound& played)
{
    Game& game = teamGame.game;
    Require(game.state != GameState::Request && round <= game.round, "the round has not begun");
    auto& turns = game.turns[round];
    // Tested before the running state, so that repeating the final round of a finished game is
    // quiet, while an unplayed round of a resigned game is refused.
    if (turns[0].done)
        return;
    Require(game.state == GameState::Running, "the game was given up");

    turns[0] = played.AsTurn();
    world.levels.Reward(world, game.players[0], played);
    Statistics::RecordRound(world, game.players[0], game.language, played);
    // Both seats gain their score for this round together. Turns of 40 and 55 raise the totals by
    // 40 and 55.
    for (const int seat : {0, 1})
        Saturating::Add(game.scores[seat], turns[seat].score);
    // With three rounds, the counter moves from 0 to 1 to 2. Finishing round 2 leaves it there and
    // settles the game, for which both totals must already be complete.
    if (game.round + 1 < Game::kRounds)
        ++game.round;
    else
        Settle(world, teamGame, game.OutcomeFor(0));
    Save(world, teamGame);
}

} // namespace TeamGames
} // namespace Backend
