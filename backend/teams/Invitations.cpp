/*
 * Stores team invitations as games in the request state, so that sending one inserts a game, while
 * checking and withdrawing both filter the player's requests by team.
 */
#include "backend/teams/Invitations.h"

#include "backend/accounts/Users.h"
#include "backend/core/ApiError.h"
#include "backend/games/Games.h"
#include "backend/push/Pushes.h"
#include "backend/samples/SampleTeams.h"
#include "backend/teams/Teams.h"

namespace Backend::Invitations {
namespace {

/// Those into this team that the player has sent or received.
std::vector<Game> Concerning(World& world, const Team& team, UserId player)
{
    auto requests = Games::OfPlayer(world, player, GameState::Request);
    // The sender sits in seat 0 and must still be a member, so an invitation stops counting once
    // its sender has left.
    std::erase_if(requests, [&](const Game& game) { return !game.IsTeamInvitation() || !team.Has(game.players[0]); });
    return requests;
}

} // namespace

void Send(World& world, UserId member, UserId invited)
{
    const Team team = Teams::GetOf(world, member);
    if (Users::AreEstranged(world, member, invited))
        throw ApiError(ApiError::kBlocked);
    // Comes before the check for room, so a repeat stays silent even when the team has filled up
    // since.
    if (team.Has(invited) || IsInvited(world, team, invited))
        return;
    Require(!team.IsFull(), "the team is full");

    Game invitation{.type = GameType::TeamInvitation, .language = team.language, .players = {member, invited}};
    Games::Insert(world, invitation);
    Pushes::Send(world, invited, Pushes::kGameGroup);
    SampleTeams::NoticeInvitation(world, invitation);
}

bool IsInvited(World& world, const Team& team, UserId player)
{
    return !Concerning(world, team, player).empty();
}

void Withdraw(World& world, const Team& team, UserId member)
{
    // Has to run while the member is still listed in the team, or the filter would drop the
    // invitations they sent.
    for (const Game& invitation : Concerning(world, team, member))
        Games::Remove(world, invitation.id);
}

} // namespace Backend::Invitations
