/*
 * Works out a tournament's day, scores and table from the stored best rounds and a given time.
 * Record writes a participant's best of a day, and Standings builds the table twice, for now and
 * for the end of the day before, to tell how places changed. Nothing is cached, so the same data
 * and time give the same table.
 */
#include "backend/tournaments/Tournament.h"

#include "backend/core/Saturating.h"

#include <algorithm>

namespace Backend {
namespace {

/// The steps are those at which the app shows a smaller pile of coins.
int PrizeFor(int position)
{
    struct Step {
        int lastPosition;
        int coins;
    };
    constexpr Step kSteps[] = {{1, 100}, {2, 75}, {3, 50}, {9, 30}, {16, 15}};
    constexpr int kConsolation = 5;

    // Finds the first step that ends at or after the position: 4 falls to the step ending at 9 and
    // wins 30, while 17 is past them all and wins 5.
    const auto step = std::ranges::lower_bound(kSteps, position, {}, &Step::lastPosition);
    return step != std::end(kSteps) ? step->coins : kConsolation;
}

int ScoreAt(const Tournament::DailyBest& best, Time time)
{
    return FromMillis(best.time) <= time ? best.score : 0;
}

std::vector<Tournament::Place> TableAt(const Tournament& tournament, Time time)
{
    std::vector<Tournament::Place> table;
    for (const Tournament::Participant& participant : tournament.participants) {
        Tournament::Place& place = table.emplace_back(participant.user);
        for (const Tournament::DailyBest& best : participant.days)
            Saturating::Add(place.score, ScoreAt(best, time));
        place.dailyScore = ScoreAt(participant.days[tournament.Day(time)], time);
    }
    // Being stable, the sort leaves equal scores in the participants' order.
    std::ranges::stable_sort(table, std::greater(), &Tournament::Place::score);
    return table;
}

} // namespace

int Tournament::Day(Time now) const
{
    // A time before the start counts as day 0, and 25 hours after it is day 1.
    return static_cast<int>(
        std::clamp<std::int64_t>((now - FromMillis(startDate)) / std::chrono::days(1), 0, kDays - 1));
}

// The pointer is into participants, so adding one may invalidate it.
Tournament::Participant* Tournament::Find(UserId user)
{
    const auto found = std::ranges::find(participants, user, &Participant::user);
    return found == participants.end() ? nullptr : &*found;
}

void Tournament::Record(UserId user, int score, Time now)
{
    Participant* participant = Find(user);
    // An equal score does not replace the earlier one, which keeps its time.
    if (participant && !IsFinished(now) && score > participant->days[Day(now)].score)
        participant->days[Day(now)] = {score, ToMillis(now)};
}

std::vector<Tournament::Place> Tournament::Standings(Time now) const
{
    // The last tick before today began; on day 2 that is one tick short of 48 hours after the
    // start.
    const Time lastNight = FromMillis(startDate) + std::chrono::days(Day(now)) - Duration(1);
    const std::vector<Place> before = TableAt(*this, lastNight);
    std::vector<Place> table = TableAt(*this, now);
    for (int position = 1; Place & place : table) {
        place.prize = PrizeFor(position++);
        if (Day(now) > 0)
            place.oldPosition =
                static_cast<int>(std::ranges::find(before, place.user, &Place::user) - before.begin()) + 1;
    }
    return table;
}

} // namespace Backend
