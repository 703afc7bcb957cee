#pragma once

#include "backend/core/Time.h"
#include "backend/core/Types.h"

#include <array>
#include <vector>

namespace Backend {

/// A week in which each participant's best round of each day counts. The sample players' rounds are all played when it
/// starts and count from their own times on, so that a standing depends only on when it is asked for.
struct Tournament {
    static constexpr int kDays = 7;
    static constexpr Duration kLength = std::chrono::days(kDays);

    struct DailyBest {
        int score = 0;
        std::int64_t time = 0;
    };

    struct Participant {
        UserId user = 0;
        std::array<DailyBest, kDays> days;
        bool claimed = false;
    };

    struct Place {
        UserId user = 0;
        int score = 0;
        int dailyScore = 0;
        int oldPosition = -1; ///< At the end of the day before, from 1; -1 on the first day.
        int prize = 0;        ///< Coins.
    };

    TournamentId id = 0;
    int language = 0; ///< Of the sample players' boards.
    std::int64_t startDate = 0;
    std::vector<Participant> participants;

    [[nodiscard]] bool IsFinished(Time now) const { return now >= FromMillis(startDate) + kLength; }
    /// From 0; the last one once the week is over.
    [[nodiscard]] int Day(Time now) const;

    /// Null for someone who does not take part.
    [[nodiscard]] Participant* Find(UserId user);

    /// Keeps the score if it is the participant's best of the day and the week is not over.
    void Record(UserId user, int score, Time now);

    /// The leader first.
    [[nodiscard]] std::vector<Place> Standings(Time now) const;
};

} // namespace Backend
