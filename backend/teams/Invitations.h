#pragma once

#include "backend/teams/Team.h"

/// An invitation into a team is a game request of its own type, from a member. The app answers it by joining the
/// sender's team or not, and then declines it either way.
namespace Backend::Invitations {

/// Changes nothing when it is repeated. Throws `ApiError` when there is no place to offer.
void Send(World& world, UserId member, UserId invited);

[[nodiscard]] bool IsInvited(World& world, const Team& team, UserId player);

/// Removes what a leaving member has sent, and what would let them back in.
void Withdraw(World& world, const Team& team, UserId member);

} // namespace Backend::Invitations
