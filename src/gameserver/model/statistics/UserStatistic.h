#pragma once

#include "connector/messages/CachedResponse.h"

namespace Vantorra {

/// One point of a ranking's history.
struct UserRankingEntry {
    qint64 ranking = 0;
    qint64 timestamp = 0; ///< Milliseconds since 1970.

    TESSARO_FIELDS(ranking, timestamp)
};

/// A player's ranking, results and records in one board language and type of game.
struct UserStatistic : TessaroConnector::CachedResponse {
    /// The `type` of games between two players. Every other type belongs to team play.
    static constexpr int kOrdinaryGames = 0;

    qint64 userId = 0;
    int language = 0;
    int type = kOrdinaryGames;
    qint64 ranking = 0;
    qint64 bestRanking = 0;
    TessaroConnector::List<UserRankingEntry> rankingOverTime;
    TessaroConnector::List<UserRankingEntry> subsetOfRankingOverTime; ///< The recent part of the history.
    int bestScoreInRound = 0;
    int mostWordsInRound = 0;
    int bestScoreInMatch = 0;
    int matchesPlayed = 0;
    int won = 0;
    int lost = 0;
    int draw = 0;
    QString longestWord;
    QString bestWord;
    int bestWordScore = 0;
    int mostGamesWonAgainstOpponent = 0;
    qint64 swipeDistance = 0;
    int winningStreak = 0; ///< The longest so far.
    int currentWinningStreak = 0;
    double accuracy = 0;
    double creativity = 0;
    double speed = 0;

    [[nodiscard]] static QString CacheIdentifierFor(qint64 userId, int type, int language)
    {
        return QString("%1:%2:%3").arg(userId).arg(type).arg(language);
    }
    [[nodiscard]] QString CacheIdentifier() const override { return CacheIdentifierFor(userId, type, language); }

    TESSARO_RECORD(UserStatistic, CachedResponse, userId, language, type, ranking, bestRanking,
                   SingleOrArray(rankingOverTime), SingleOrArray(subsetOfRankingOverTime), bestScoreInRound,
                   mostWordsInRound, bestScoreInMatch, matchesPlayed, won, lost, draw, longestWord, bestWord,
                   bestWordScore, mostGamesWonAgainstOpponent, swipeDistance, winningStreak, currentWinningStreak,
                   accuracy, creativity, speed)
};

/// All the statistics of one player. Only the logged-in player's are cached.
struct UserStatistics : TessaroConnector::CachedResponse {
    static constexpr char kCacheIdentifier[] = "statistics";

    TessaroConnector::List<std::shared_ptr<UserStatistic>> statistics; ///< None of them is null.

    [[nodiscard]] QString CacheIdentifier() const override { return kCacheIdentifier; }

    void OnRead()
    {
        if (statistics.IsPresent())
            std::erase(statistics.Edit(), nullptr);
    }

    TESSARO_RECORD(UserStatistics, CachedResponse, statistics)
};

} // namespace Vantorra
