/*
 * Looks up members and teams by id, and drops members without a user after reading.
 */
#include "gameserver/model/teams/Team.h"

#include <algorithm>
#include <utility>

namespace Vantorra {

const TeamMember* Team::FindMember(qint64 userId) const
{
    const auto found = std::ranges::find_if(members, [&](const TeamMember& member) { return member.Is(userId); });
    return found == members.end() ? nullptr : &*found;
}

TeamMember* Team::FindMember(qint64 userId)
{
    // The member belongs to this non-const team, so casting the const away again is allowed.
    return const_cast<TeamMember*>(std::as_const(*this).FindMember(userId));
}

void Team::OnRead()
{
    if (members.IsPresent())
        std::erase_if(members.Edit(), [](const TeamMember& member) { return !member.user; });
}

std::shared_ptr<Team> FindTeamById(const TeamList& teams, qint64 teamId)
{
    // Reads the id through each pointer, so the list must hold no null.
    const auto found = std::ranges::find(teams, teamId, &Team::teamId);
    return found == teams.end() ? nullptr : *found;
}

} // namespace Vantorra
