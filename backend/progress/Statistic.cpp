/*
 * Works out how one round or one game changes a player's record, in memory only. A round moves the
 * totals, the bests and three running averages; a game moves the results, the streaks and the
 * ranking. Every change of ranking here goes through SetRanking, which keeps the best ranking and
 * the daily history in step with it.
 */
#include "backend/progress/Statistic.h"

#include "backend/core/Saturating.h"
#include "backend/core/Text.h"
#include "backend/games/PlayedRound.h"

#include <cmath>
#include <set>

namespace Backend {
namespace {

constexpr double kEloStake = 32;
constexpr double kEloScale = 400;
constexpr std::size_t kHistoryDays = 60;

constexpr int kRatedRounds = 10;
constexpr std::chrono::duration<double> kTimePerWordAtFullSpeed{2};
constexpr std::chrono::seconds kSlot{5};
constexpr std::size_t kCreativeLength = 5;
constexpr double kFullyCreativeShare = 0.5;

double Speed(const PlayedRound& played)
{
    // Ten words in 40 seconds give 10 * 2 / 40 = 0.5. A faster round can pass 1, so AddRound caps
    // the value.
    return played.moves.size() * kTimePerWordAtFullSpeed / played.length;
}

/// Wrong words are not sent; the time that they cost shows as slots in which no word was found.
double Accuracy(const PlayedRound& played)
{
    std::set<std::int64_t> slots;
    for (const Move& move : played.moves)
        slots.insert(move.time / kSlot);
    // The set counts a slot once however many words fall in it. In a 60 second round, words at 3,
    // 4 and 11 seconds fill slots 0 and 2, which gives 2 / 12.
    return static_cast<double>(slots.size()) / static_cast<double>(played.length / kSlot);
}

double Creativity(const PlayedRound& played)
{
    const auto isLong = [](const Move& move) { return move.tiles.size() >= kCreativeLength; };
    // At least 1, so that a round without words gives 0 and does not divide by zero. Four long
    // words out of ten give 0.4 / 0.5 = 0.8.
    const auto words = static_cast<double>(std::max<std::size_t>(played.moves.size(), 1));
    return static_cast<double>(std::ranges::count_if(played.moves, isLong)) / words / kFullyCreativeShare;
}

auto DayOf(Time time)
{
    return std::chrono::floor<std::chrono::days>(time);
}

} // namespace

void Statistic::AddRound(const PlayedRound& played)
{
    Saturating::Add(roundsPlayed, 1);
    bestScoreInRound = std::max(bestScoreInRound, played.score);
    mostWordsInRound = std::max(mostWordsInRound, static_cast<int>(played.moves.size()));
    Saturating::Add(swipeDistance, played.swipeDistance);
    if (LetterCount(played.longestWord) > LetterCount(longestWord))
        longestWord = played.longestWord;
    if (played.bestWordScore > bestWordScore) {
        bestWord = played.bestWord;
        bestWordScore = played.bestWordScore;
    }

    // Over the first ten rounds this makes a plain mean; after that each new round weighs a tenth.
    // The round must be counted before this line, or the first one would divide by zero.
    const double weight = 1.0 / std::min(roundsPlayed, kRatedRounds);
    speed = std::lerp(speed, std::min(Speed(played), 1.0), weight);
    accuracy = std::lerp(accuracy, std::min(Accuracy(played), 1.0), weight);
    creativity = std::lerp(creativity, std::min(Creativity(played), 1.0), weight);
}

void Statistic::AddGame(Outcome outcome, int opponentRanking, Time now)
{
    Saturating::Add(matchesPlayed, 1);
    Saturating::Add(outcome == Outcome::Won ? won : outcome == Outcome::Lost ? lost : draw, 1);
    currentWinningStreak = outcome == Outcome::Won ? Saturating::Sum(currentWinningStreak, 1) : 0;
    winningStreak = std::max(winningStreak, currentWinningStreak);

    const double gap = static_cast<double>(opponentRanking) - static_cast<double>(ranking);
    // Between equals 0.5 is expected, so a win brings 16 points and a loss costs 16. Against an
    // opponent 400 points higher about 0.09 is expected, and a win brings 29.
    const double expected = 1 / (1 + std::pow(10, gap / kEloScale));
    const double achieved = outcome == Outcome::Won ? 1 : outcome == Outcome::Lost ? 0 : 0.5;
    SetRanking(Saturating::Sum(ranking, std::lround(kEloStake * (achieved - expected))), now);
}

void Statistic::SetRanking(int newRanking, Time now)
{
    ranking = newRanking;
    bestRanking = std::max(bestRanking, ranking);
    // A later change on the same day replaces that day's entry. A call therefore adds one entry at
    // most, and dropping a single old one is enough to hold the limit.
    if (!rankingOverTime.empty() && DayOf(FromMillis(rankingOverTime.back().timestamp)) == DayOf(now))
        rankingOverTime.pop_back();
    rankingOverTime.push_back({ranking, ToMillis(now)});
    if (rankingOverTime.size() > kHistoryDays)
        rankingOverTime.erase(rankingOverTime.begin());
}

} // namespace Backend
