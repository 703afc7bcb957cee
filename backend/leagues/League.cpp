/*
 * Keeps a league's scores and turns its final positions into divisions and prizes. Positions come
 * from Rank, so it has to run after the last Count and before NextDivision or Prize.
 */
#include "backend/leagues/League.h"

#include "backend/core/Saturating.h"

#include <algorithm>

namespace Backend {
namespace {

constexpr std::array<int, League::kTeams> kPrizePerDivision{1000, 500, 250, 120, 100, 80, 60, 40, 30, 20};

} // namespace

void Standing::Count(Outcome outcome, int points)
{
    Saturating::Add(played, 1);
    Saturating::Add(outcome == Outcome::Won ? won : outcome == Outcome::Lost ? lost : equal, 1);
    Saturating::Add(score, points);
}

void League::Entry::Count(UserId member, Outcome outcome, int points)
{
    standing.Count(outcome, points);
    // Creates a blank standing for a member's first game.
    members[member].Count(outcome, points);
}

Standing League::Entry::StandingOf(UserId member) const
{
    const auto found = members.find(member);
    return found == members.end() ? Standing() : found->second;
}

League::Entry* League::Find(TeamId team)
{
    const auto found = std::ranges::find(table, team, &Entry::team);
    // Points into the table, where Rank may put another team.
    return found == table.end() ? nullptr : &*found;
}

void League::Rank()
{
    std::ranges::stable_sort(table, std::greater(), [](const Entry& entry) { return entry.standing.score; });
    for (int position = 1; Entry & entry : table) {
        // A first ranking has no earlier position, so it shows no movement.
        entry.standing.oldPosition = entry.standing.position > 0 ? entry.standing.position : position;
        entry.standing.position = position++;
    }
}

int League::NextDivision(int position) const
{
    // Of ten teams, 1 to 3 rise and 8 to 10 fall.
    const int step = position <= kPromoted ? 1 : position > std::ssize(table) - kDemoted ? -1 : 0;
    return std::clamp(division + step, 1, kTopDivision);
}

int League::Prize(int position) const
{
    // Second place in division 3 gives 3 * 500 = 1500.
    return division * kPrizePerDivision.at(position - 1);
}

} // namespace Backend
