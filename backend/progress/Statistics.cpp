/*
 * Stores one record for each user and language as a JSON document, and beside it the results
 * against each opponent. Recording loads a record through Of, lets Statistic change it and writes
 * it back through Save. The ranking and the number of matches are repeated in columns, so that
 * RankingOf and Leaders can select and sort without opening documents.
 */
#include "backend/progress/Statistics.h"

#include "backend/core/Documents.h"
#include "backend/core/Saturating.h"
#include "backend/core/Stored.h"
#include "backend/core/World.h"

namespace Backend {

VORLEX_STORED_RECORD(RankingEntry, ranking, timestamp)
VORLEX_STORED_RECORD_WITH_DEFAULT(Statistic, userId, language, ranking, bestRanking, rankingOverTime, matchesPlayed,
                                  won, lost, draw, winningStreak, currentWinningStreak, mostGamesWonAgainstOpponent,
                                  bestScoreInMatch, roundsPlayed, bestScoreInRound, mostWordsInRound, longestWord,
                                  bestWord, bestWordScore, swipeDistance, speed, accuracy, creativity)

/// Others read a player's statistics, and the player's next round would write them anew.
template <>
inline constexpr Shelf kShelf<Statistic>{
    .table = "statistics",
    .columns = "json_object('userId', user_id, 'language', language)",
};

namespace {

/// The sum of the rounds, which a resignation does not touch.
int PointsScored(const Game& game, int seat)
{
    int points = 0;
    // Each round holds a turn for both seats; only the given seat's score is added.
    for (const auto& round : game.turns)
        Saturating::Add(points, round[seat].score);
    return points;
}

/// Returns how often the user has now beaten this opponent. The counts are held within an int, as they are read.
int CountRivalry(World& world, UserId user, int language, UserId opponent, Outcome outcome)
{
    // One of the three outcome values is 1 and the others are 0, so a new row starts with a single
    // result and an existing one grows by one. A row tells the results from one user's side, which
    // is why a game needs a call for each player. After a loss or a draw the count returned is the
    // old one.
    return world.db
        .Number(
            "INSERT INTO opponents VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
            "ON CONFLICT DO UPDATE SET won = min(won + ?4, ?7), lost = min(lost + ?5, ?7), draw = min(draw + ?6, ?7) "
            "RETURNING won",
            {user, language, opponent, outcome == Outcome::Won, outcome == Outcome::Lost, outcome == Outcome::Draw,
             std::numeric_limits<int>::max()})
        .value();
}

} // namespace

Statistic Statistics::Of(World& world, UserId user, int language)
{
    // The blank record exists only in memory until somebody saves it.
    return LoadOne<Statistic>(world, "SELECT doc FROM statistics WHERE user_id = ? AND language = ?", {user, language})
        .value_or(Statistic{.userId = user, .language = language});
}

std::vector<Statistic> Statistics::AllOf(World& world, UserId user)
{
    return LoadAll<Statistic>(world, "SELECT doc FROM statistics WHERE user_id = ? ORDER BY language", {user});
}

int Statistics::RankingOf(World& world, UserId user, std::optional<int> language)
{
    // Both queries read the ranking column, not the document. A user without a matching row counts
    // as 1500.
    const auto ranking = language
        ? world.db.Number("SELECT ranking FROM statistics WHERE user_id = ? AND language = ?", {user, *language})
        : world.db.Number("SELECT ranking FROM statistics WHERE user_id = ? ORDER BY matches DESC LIMIT 1", {user});
    return static_cast<int>(ranking.value_or(Statistic::kFirstRanking));
}

std::vector<UserId> Statistics::Leaders(World& world, int language, int count)
{
    // A round already saves a record, so a player can have a row before finishing any game; the
    // condition on matches leaves such players out.
    constexpr auto kSql =
        "SELECT user_id FROM statistics WHERE language = ? AND matches > 0 ORDER BY ranking DESC LIMIT ?";
    std::vector<UserId> leaders;
    for (const auto& row : world.db.Run(kSql, {language, count}))
        leaders.push_back(row.Number(0));
    return leaders;
}

std::vector<Statistics::Rivalry> Statistics::RivalriesOf(World& world, UserId user, int language)
{
    constexpr auto kSql = "SELECT opponent_id, won, lost, draw FROM opponents WHERE user_id = ? AND language = ? "
                          "ORDER BY won + lost + draw DESC";
    std::vector<Rivalry> rivalries;
    for (const auto& row : world.db.Run(kSql, {user, language}))
        rivalries.push_back({row.Number(0), row.Number(1), row.Number(2), row.Number(3)});
    return rivalries;
}

Json Statistics::View(const Statistic& statistic)
{
    // This is the same JSON that Save writes. A member added to the stored record therefore
    // reaches the app as well, unless it is erased here as roundsPlayed is.
    Json view = statistic;
    view["type"] = 0;
    view.erase("roundsPlayed");
    // The app leaves its chart undrawn only when there is no history at all.
    if (statistic.rankingOverTime.empty())
        view.erase("rankingOverTime");
    return view;
}

void Statistics::Save(World& world, const Statistic& statistic)
{
    // The whole row is replaced, and its columns and its document come from the same object, so
    // they cannot disagree. The values follow the order of the table's columns.
    world.db.Run(
        "REPLACE INTO statistics VALUES (?, ?, ?, ?, ?)",
        {statistic.userId, statistic.language, statistic.ranking, statistic.matchesPlayed, Json(statistic).dump()});
}

void Statistics::RecordRound(World& world, UserId user, int language, const PlayedRound& played)
{
    Statistic statistic = Of(world, user, language);
    statistic.AddRound(played);
    Save(world, statistic);
}

void Statistics::RecordGame(World& world, const Game& game)
{
    // Both records are read before either is saved, because each player must be rated against the
    // other's ranking from before the game. With both at 1500, the winner moves to 1516; rating
    // the loser against that would cost 15 points where 16 are due.
    const std::array before{Of(world, game.players[0], game.language), Of(world, game.players[1], game.language)};
    for (const int seat : {0, 1}) {
        const Statistic& opponent = before[1 - seat];
        const Outcome outcome = game.OutcomeFor(seat);
        Statistic statistic = before[seat];
        statistic.AddGame(outcome, opponent.ranking, world.now);
        statistic.bestScoreInMatch = std::max(statistic.bestScoreInMatch, PointsScored(game, seat));
        // The count comes back with this game included, so the maximum is right without a second
        // query.
        const int wins = CountRivalry(world, statistic.userId, game.language, opponent.userId, outcome);
        statistic.mostGamesWonAgainstOpponent = std::max(statistic.mostGamesWonAgainstOpponent, wins);
        Save(world, statistic);
    }
}

} // namespace Backend
