#pragma once

#include "gameserver/model/users/VorlexUser.h"

namespace Vantorra {

struct TournamentStats {
    static constexpr int kNoPosition = -1;

    int oldPosition = 0; ///< From 1, or `kNoPosition`.
    int score = 0;       ///< The sum of the week's daily bests.
    int dailyScore = 0;  ///< Today's best.

    TESSARO_FIELDS(oldPosition, score, dailyScore)
};

/// A prize in coins.
struct Reward {
    qint64 amount = 0;
    int currency = 0;

    TESSARO_FIELDS(amount, currency)
};

struct TournamentParticipant {
    std::shared_ptr<VorlexUser> user;
    TournamentStats stats;
    std::optional<Reward> reward;

    TESSARO_FIELDS(user, stats, reward)
};

/// Participants in some order. Neither they nor their users are null.
using Leaderboard = std::vector<std::shared_ptr<TournamentParticipant>>;

/// The first entry of that user, or null.
[[nodiscard]] std::shared_ptr<TournamentParticipant> FindParticipant(const Leaderboard& leaderboard, qint64 userId);

/// Sorts by today's best, the highest first.
struct TournamentParticipantDailyComparer {
    bool operator()(const Leaderboard::value_type& x, const Leaderboard::value_type& y) const
    {
        return x->stats.dailyScore > y->stats.dailyScore;
    }
};

/// Sorts by the week's score, the highest first.
struct TournamentParticipantWeeklyComparer {
    bool operator()(const Leaderboard::value_type& x, const Leaderboard::value_type& y) const
    {
        return x->stats.score > y->stats.score;
    }
};

/// A week in which each participant's best round of each day counts.
struct Tournament : CachedResponse {
    /// The id of a tournament that the app has made up, until the server names the real one.
    static constexpr qint64 kLocalId = -1;
    static constexpr int kFinishedState = 2;

    int applicationId = 0;
    List<std::shared_ptr<TournamentParticipant>> participants;
    OptionalText priceList;
    int skillLevel = 0;
    qint64 startDate = 0; ///< Milliseconds since 1970.
    int state = 0;
    qint64 tournamentId = 0;
    int division = 0;
    qint64 duration = 0; ///< Milliseconds.
    bool open = false;
    std::shared_ptr<Tournament> tournament; ///< The next one, in the answer to a claim.

    [[nodiscard]] QString CacheIdentifier() const override { return QString::number(tournamentId); }

    void OnRead() override;

    TESSARO_RECORD(Tournament, CachedResponse, applicationId, participants, priceList, skillLevel, startDate, state,
                   tournamentId, division, duration, open, tournament)
};

} // namespace Vantorra
