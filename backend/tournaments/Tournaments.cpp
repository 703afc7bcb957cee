/*
 * Stores tournaments as JSON documents and keeps, in the entrants table, which one each player is
 * in now. Enter puts a player into the newest tournament or has Start build one, whose sample
 * players get their rounds for the whole week at once. Those rounds carry future times, and
 * Standings counts them only when their time has come. View turns the standings into what the app
 * reads.
 */
#include "backend/tournaments/Tournaments.h"

#include "backend/accounts/UserViews.h"
#include "backend/accounts/Users.h"
#include "backend/core/ApiError.h"
#include "backend/core/Documents.h"
#include "backend/core/Stored.h"
#include "backend/core/World.h"
#include "backend/samples/SampleRound.h"
#include "backend/shop/MoneyJson.h"

namespace Backend {

VORLEX_STORED_RECORD(Tournament::DailyBest, score, time)
VORLEX_STORED_RECORD(Tournament::Participant, user, days, claimed)
VORLEX_STORED_RECORD(Tournament, id, language, startDate, participants)

template <>
inline constexpr Shelf kShelf<Tournament>{.table = "tournaments"};

namespace Tournaments {
namespace {

// With the player who starts it, a full set of rivals makes 20 participants.
constexpr std::size_t kSamplePlayers = 19;
// A tournament started with 19 sample players has room for four more people after the first.
constexpr std::size_t kMaxParticipants = 24;
/// The sample players' rounds are spread over this much of each day.
constexpr int kPlayingMinutes = 12 * 60;
constexpr int kStateRunning = 1;
constexpr int kStateFinished = 2;

/// Those closest to the player in level.
std::vector<SamplePlayer> ChooseRivals(World& world, UserId player)
{
    // Shuffling before the stable sort makes the choice random among rivals equally far off: for a
    // player of level 10, levels 9 and 11 come in chance order.
    const int level = Users::Get(world, player).level;
    std::vector<SamplePlayer> rivals(world.samples.All().begin(), world.samples.All().end());
    std::ranges::shuffle(rivals, world.random);
    std::ranges::stable_sort(rivals, {}, [&](const SamplePlayer& rival) { return std::abs(rival.level - level); });
    // The minimum keeps resize from padding the list with blank players when there are fewer than
    // 19.
    rivals.resize(std::min(rivals.size(), kSamplePlayers));
    return rivals;
}

// The result is neither saved nor holds the player yet; Enter does both.
Tournament Start(World& world, UserId player, int language)
{
    // The first tournament in an empty table gets id 1.
    Tournament tournament{
        .id = world.db.Number("SELECT coalesce(max(id), 0) + 1 FROM tournaments").value(),
        .language = language,
        .startDate = ToMillis(world.now),
    };
    const std::vector<SamplePlayer> rivals = ChooseRivals(world, player);
    for (const SamplePlayer& rival : rivals)
        tournament.participants.push_back({.user = rival.id});

    for (int day = 0; day < Tournament::kDays; ++day) {
        // Dealt once a day, so that all rivals play the same board.
        const auto words = world.boards.Solve(language, world.boards.Deal(language, Game::kRounds - 1, world.random));
        // A roll of -300 minutes becomes no delay at all, and one of 300 puts the round five hours
        // into the day.
        for (const SamplePlayer& rival : rivals) {
            // Half of them play as the day begins, so that there is always someone to pass.
            const std::chrono::minutes delay{std::max(world.Roll(-kPlayingMinutes, kPlayingMinutes), 0)};
            const int score = PlaySampleRound(words, rival.skill, PlayedRound::kShortLength, world.random).score;
            // Record takes the round's own time as now. The latest possible is 12 hours into the
            // last day, before the week is over, so no round is turned away for its time.
            tournament.Record(rival.id, score, world.now + std::chrono::days(day) + delay);
        }
    }
    return tournament;
}

} // namespace

Tournament GetOwn(World& world, TournamentId id, UserId player)
{
    auto tournament = LoadOne<Tournament>(world, "SELECT doc FROM tournaments WHERE id = ?", {id});
    if (!tournament)
        throw ApiError(ApiError::kEntityNotFound, "no such tournament");
    // Participation is read from the document and not from entrants, so a player still reaches a
    // finished tournament after moving on to the next.
    if (!tournament->Find(player))
        throw ApiError(ApiError::kWrongUser, "the tournament is other players'");
    return std::move(*tournament);
}

std::optional<TournamentId> IdOf(World& world, UserId player)
{
    return world.db.Number("SELECT tournament_id FROM entrants WHERE user_id = ?", {player});
}

std::optional<Tournament> FindOf(World& world, UserId player)
{
    const auto id = IdOf(world, player);
    return id ? std::optional(GetOwn(world, *id, player)) : std::nullopt;
}

Tournament Enter(World& world, UserId player, int language)
{
    auto tournament = LoadOne<Tournament>(world, "SELECT doc FROM tournaments ORDER BY id DESC LIMIT 1", {});
    // Only the newest tournament is considered, and only on its first day, so that nobody joins
    // with days already missed. The language matters just when a new one is started.
    if (!tournament || tournament->Day(world.now) > 0 || tournament->participants.size() >= kMaxParticipants)
        tournament = Start(world, player, language);
    tournament->participants.push_back({.user = player});
    // Saved before the entry is written, so that the entry does not point to a tournament that is
    // not stored.
    Save(world, *tournament);
    // Takes the place of the player's earlier entry.
    world.db.Run("REPLACE INTO entrants VALUES (?, ?)", {player, tournament->id});
    return std::move(*tournament);
}

void Save(World& world, const Tournament& tournament)
{
    world.db.Run("INSERT INTO tournaments VALUES (?1, ?2) ON CONFLICT DO UPDATE SET doc = ?2",
                 {tournament.id, Json(tournament).dump()});
}

Json View(World& world, const Tournament& tournament)
{
    Json participants = Json::array();
    // The array's order is the ranking, as no element states its current position. While the
    // tournament runs, the reward is what the place would win if it ended now.
    for (const Tournament::Place& place : tournament.Standings(world.now)) {
        participants.push_back({
            {"user", PublicView(world, Users::Get(world, place.user))},
            {"stats", {{"score", place.score}, {"dailyScore", place.dailyScore}, {"oldPosition", place.oldPosition}}},
            {"reward", Money{Currency::Coins, place.prize}},
        });
    }
    return {
        {"tournamentId", tournament.id},
        {"applicationId", kApplicationId},
        {"startDate", tournament.startDate},
        {"duration", Tournament::kLength.count()},
        {"state", tournament.IsFinished(world.now) ? kStateFinished : kStateRunning},
        {"participants", std::move(participants)},
    };
}

} // namespace Tournaments
} // namespace Backend
