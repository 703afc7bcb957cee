/*
 * Carries a league from its start to its finish and moves the teams on to the next one. Start
 * fills a new league with guests and books two kinds of task under its id: SamplesPlay, which
 * books itself again, and Finish, which hands out the rewards and sends each team that has people
 * back through Enter. Enter, Withdraw and RecordGame each change a league in memory and then save
 * it.
 */
#include "backend/leagues/Season.h"

#include "backend/core/Agenda.h"
#include "backend/core/World.h"
#include "backend/leagues/LeagueRewards.h"
#include "backend/leagues/Leagues.h"
#include "backend/samples/SampleTeams.h"
#include "backend/teams/Teams.h"

namespace Backend::Season {
namespace {

constexpr auto kSamplesPlay = "play league games";
constexpr auto kFinish = "finish league";
constexpr std::chrono::hours kSamplesPause{8};

void FillWithGuests(World& world, League& league)
{
    std::vector<Team> guests = Teams::Samples(world);
    std::ranges::shuffle(guests, world.random);
    for (const Team& guest : guests) {
        // The size is checked for each guest because the table grows in this loop. If too few
        // samples qualify, the table stays short.
        if (league.table.size() < League::kTeams && !league.Find(guest.id) && !Teams::HasPeople(world, guest))
            league.table.push_back({.team = guest.id});
    }
}

void LetSamplesPlay(World& world, League& league)
{
    SampleTeams::PlayLeagueGames(world, league);
    // Each turn books the next, at 0, 8, 16 hours and so on. The chain ends when SamplesPlay finds
    // the league's time over and returns before it gets here.
    Agenda::Book(world, kSamplesPlay, league.id, kSamplesPause);
}

League Start(World& world, int division)
{
    League league = Leagues::Create(world, division);
    // Create has stored the league while it was empty. What is added from here on is stored when
    // Enter saves the league that Seat returns.
    FillWithGuests(world, league);
    LetSamplesPlay(world, league);
    Agenda::Book(world, kFinish, league.id, League::kLength);
    return league;
}

/// A team that is there as a guest keeps its place and its points; any other takes the place of the lowest guest.
bool TrySeat(League& league, TeamId team)
{
    if (League::Entry* own = league.Find(team)) {
        own->guest = false;
        return true;
    }
    if (league.table.size() >= League::kTeams) {
        const auto guest = std::find_if(league.table.rbegin(), league.table.rend(), std::mem_fn(&League::Entry::guest));
        if (guest == league.table.rend())
            return false;
        // The base of a reverse iterator lies one past its element, so the step back is needed.
        // With guests at 3 and 7 the search stops at 7, its base is 8, and 7 is erased.
        league.table.erase(std::prev(guest.base()));
    }
    league.table.push_back({.team = team, .guest = false});
    return true;
}

League Seat(World& world, const Team& team)
{
    for (League& running : Leagues::RunningIn(world, team.division)) {
        // One that ends at this very moment has only not been finished yet.
        if (world.now < FromMillis(running.startDate) + League::kLength && TrySeat(running, team.id))
            return std::move(running);
    }
    League league = Start(world, team.division);
    TrySeat(league, team.id);
    return league;
}

void SamplesPlay(World& world, LeagueId id)
{
    League league = Leagues::Get(world, id);
    if (world.now >= FromMillis(league.startDate) + League::kLength)
        return;
    LetSamplesPlay(world, league);
    Leagues::Save(world, league);
}

void Finish(World& world, LeagueId id)
{
    League league = Leagues::Get(world, id);
    league.finished = true;
    // Saved before the rest because saving ranks the table, and the positions read below decide
    // each team's next division.
    Leagues::Save(world, league);
    LeagueRewards::Award(world, league);

    for (const League::Entry& entry : league.table) {
        auto team = entry.guest ? std::nullopt : Teams::Find(world, entry.team);
        if (!team)
            continue;
        team->division = league.NextDivision(entry.standing.position);
        // Enter sets a new league at once for a team with people; a team without them is saved
        // with none.
        team->league = Team::kNoLeague;
        if (Teams::HasPeople(world, *team))
            Enter(world, *team);
        else
            Teams::Save(world, *team);
    }
}

} // namespace

void DefineTasks(Agenda& agenda)
{
    agenda.Define(kSamplesPlay, SamplesPlay);
    agenda.Define(kFinish, Finish);
}

void Enter(World& world, Team& team)
{
    League league = Seat(world, team);
    // The league is saved before the team that names it. RecordGame counts on finding the team's
    // entry in that league.
    Leagues::Save(world, league);
    team.league = league.id;
    Teams::Save(world, team);
}

void Withdraw(World& world, const Team& team)
{
    League league = Leagues::Get(world, team.league);
    std::erase_if(league.table, [&](const League::Entry& entry) { return entry.team == team.id; });
    FillWithGuests(world, league);
    Leagues::Save(world, league);
}

void RecordGame(World& world, UserId player, Outcome outcome, int points)
{
    const auto team = Teams::FindOf(world, player);
    if (!team)
        return;
    League league = Leagues::Get(world, team->league);
    league.Find(team->id)->Count(player, outcome, points);
    Leagues::Save(world, league);
}

} // namespace Backend::Season
