#pragma once

#include "backend/core/Time.h"
#include "backend/games/Game.h"

#include <string>
#include <vector>

namespace Backend {

struct PlayedRound;

struct RankingEntry {
    int ranking = 0;
    std::int64_t timestamp = 0;
};

/// One player's record in one board language. The members are named as they travel.
struct Statistic {
    static constexpr int kFirstRanking = 1500;

    UserId userId = 0;
    int language = 0;
    int ranking = kFirstRanking;
    int bestRanking = kFirstRanking;
    std::vector<RankingEntry> rankingOverTime; ///< The ranking at the end of each day played, oldest first.
    int matchesPlayed = 0;
    int won = 0;
    int lost = 0;
    int draw = 0;
    int winningStreak = 0;
    int currentWinningStreak = 0;
    int mostGamesWonAgainstOpponent = 0;
    int bestScoreInMatch = 0;
    int roundsPlayed = 0;
    int bestScoreInRound = 0;
    int mostWordsInRound = 0;
    std::string longestWord;
    std::string bestWord;
    int bestWordScore = 0;
    std::int64_t swipeDistance = 0;
    // From 0 to 1, over the last rounds.
    double speed = 0;
    double accuracy = 0;
    double creativity = 0;

    void AddRound(const PlayedRound& played);
    /// Counts the result and moves the ranking by the Elo rule.
    void AddGame(Outcome outcome, int opponentRanking, Time now);
    void SetRanking(int newRanking, Time now);
};

} // namespace Backend
