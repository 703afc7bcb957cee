/*
 * Carries out the changes to who is in a team and who leads it. Founding and joining both end in
 * Admit, which first takes the player out of the former team through Leave, and dismissing a
 * member goes through Leave as well. Every change is made on a loaded copy of the team and reaches
 * the store and the other members through SaveAndAnnounce, so a check that throws before that
 * leaves the stored team as it was.
 */
#include "backend/teams/Membership.h"

#include "backend/core/ApiError.h"
#include "backend/core/Text.h"
#include "backend/core/World.h"
#include "backend/leagues/LeagueRewards.h"
#include "backend/leagues/Season.h"
#include "backend/push/Pushes.h"
#include "backend/teams/Invitations.h"
#include "backend/teams/Teams.h"
#include "game/rules/UserNames.h"

namespace Backend::Membership {
namespace {

constexpr std::size_t kMinNameLength = 3;
constexpr int kFirstShirt = 1001;
constexpr int kLastShirt = 1020;

/// A name is held to the rule of names as it is given or changed, so that a team named before the rule keeps its name.
/// A refused name is answered as a taken one, the one refusal of a name that the app knows.
void RequireValid(World& world, const Team& team, std::string_view heldName = {})
{
    // For a new team the held name is empty. An empty wish then counts as unchanged and skips this
    // rule, but the blank check below refuses it.
    const bool isNew = team.name != heldName;
    if (isNew && (!Vorlex::UserNames::IsAllowed(team.name) || Teams::FindNamesake(world, team.name, team.id)))
        throw ApiError(ApiError::kInvalidTeamName);
    // Applies to a kept name too, unlike the rule above.
    if (IsBlank(team.name) || LetterCount(team.name) < kMinNameLength)
        throw ApiError(ApiError::kInvalidTeamName);
    Require(team.icon >= kFirstShirt && team.icon <= kLastShirt, "no such shirt");
}

void RequireCaptain(const Team& team, UserId player)
{
    if (team.captain != player)
        throw ApiError(ApiError::kWrongUser, "only the captain may");
}

void SaveAndAnnounce(World& world, const Team& team, UserId actor)
{
    Teams::Save(world, team);
    for (const UserId member : team.members) {
        if (member != actor)
            Pushes::Send(world, member, Pushes::kGameGroup);
    }
}

void Admit(World& world, Team& team, UserId player)
{
    // Leave finds the team by looking the player up, so it has to run before the new membership is
    // saved.
    Leave(world, player);
    team.members.push_back(player);
    SaveAndAnnounce(world, team, player);
    if (team.league == Team::kNoLeague)
        Season::Enter(world, team);
}

/// The person who has been there longest; a sample player only where there is no one else.
UserId Successor(World& world, const Team& team)
{
    const auto person = std::ranges::find_if(team.members, [&](UserId member) { return !world.samples.Find(member); });
    return person != team.members.end() ? *person : team.members.front();
}

} // namespace

void Found(World& world, UserId player, Team wish)
{
    // A repeated request finds the player already captain of a team of that name, and must not
    // found a second one.
    if (const auto own = Teams::FindOf(world, player); own && own->captain == player && own->name == wish.name)
        return;
    wish.id = Teams::NextFoundedId(world);
    wish.captain = player;
    RequireValid(world, wish);
    Admit(world, wish, player);
}

void Edit(World& world, UserId captain, const Team& wish)
{
    Team team = Teams::Get(world, wish.id);
    RequireCaptain(team, captain);
    RequireValid(world, wish, team.name);
    team.name = wish.name;
    team.description = wish.description;
    team.icon = wish.icon;
    team.open = wish.open;
    SaveAndAnnounce(world, team, captain);
}

void Join(World& world, TeamId id, UserId player)
{
    Team team = Teams::Get(world, id);
    if (team.Has(player))
        return;
    if (!team.open && !Invitations::IsInvited(world, team, player))
        throw ApiError(ApiError::kWrongUser, "the team is by invitation only");
    Require(!team.IsFull(), "the team is full");
    Admit(world, team, player);
}

void Leave(World& world, UserId player)
{
    auto team = Teams::FindOf(world, player);
    if (!team)
        return;
    // Withdrawing needs the player still in the member list, because sent invitations are
    // recognised by a sender who belongs to the team.
    Invitations::Withdraw(world, *team, player);
    // The app offers a reward only within the team that won it.
    LeagueRewards::PayOut(world, player);

    std::erase(team->members, player);
    // Only teams with ids from kFirstFoundedId on can end here. If just sample players remain in
    // one, it is removed and withdrawn from the season, with no successor chosen.
    if (team->id >= Teams::kFirstFoundedId && !Teams::HasPeople(world, *team)) {
        Teams::Remove(world, team->id);
        Season::Withdraw(world, *team);
        return;
    }
    if (team->captain == player)
        team->captain = Successor(world, *team);
    SaveAndAnnounce(world, *team, player);
}

void Dismiss(World& world, TeamId id, UserId captain, UserId member)
{
    const Team team = Teams::Get(world, id);
    RequireCaptain(team, captain);
    Require(member != captain, "the captain can only leave");
    if (!team.Has(member))
        return;
    Leave(world, member);
    // Leave tells only those who remain, so the dismissed member gets a push of their own.
    Pushes::Send(world, member, Pushes::kGameGroup);
}

void HandOver(World& world, TeamId id, UserId captain, UserId successor)
{
    Team team = Teams::GetOwn(world, id, captain);
    // Tested before the captain's right, because on a repeat the sender is no longer captain and
    // would be refused.
    if (team.captain == successor)
        return;
    RequireCaptain(team, captain);
    Require(team.Has(successor), "the successor is no member");
    team.captain = successor;
    SaveAndAnnounce(world, team, captain);
}

} // namespace Backend::Membership
