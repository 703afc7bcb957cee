/*
 * Finds a participant by user id and, once a tournament is read, drops entries without a user,
 * since the lookup dereferences each entry's user unchecked.
 */
#include "gameserver/model/tournaments/Tournament.h"

#include <algorithm>

namespace Vantorra {

std::shared_ptr<TournamentParticipant> FindParticipant(const Leaderboard& leaderboard, qint64 userId)
{
    const auto found = std::ranges::find(leaderboard, userId, [](const auto& entry) { return entry->user->userId; });
    return found == leaderboard.end() ? nullptr : *found;
}

void Tournament::OnRead()
{
    // An absent list stays absent.
    if (participants.IsPresent())
        std::erase_if(participants.Edit(), [](const auto& participant) { return !participant->user; });
}

} // namespace Vantorra
