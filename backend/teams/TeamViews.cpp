/*
 * Builds the JSON in which the app sees teams, leagues and players' statistics. TeamView and
 * LeagueView both pass a team and its league entry to EntryView, which adds the ranked members
 * and, for a viewer who belongs to the team, the chat. OwnTeamAnswer joins these into the common
 * answer about a player's own team. Nothing is saved here, so values adjusted for display stay in
 * the view.
 */
#include "backend/teams/TeamViews.h"

#include "backend/accounts/UserViews.h"
#include "backend/accounts/Users.h"
#include "backend/games/GameJson.h"
#include "backend/leagues/LeagueJson.h"
#include "backend/leagues/LeagueRewards.h"
#include "backend/leagues/Leagues.h"
#include "backend/progress/Statistics.h"
#include "backend/teams/TeamChat.h"
#include "backend/teams/Teams.h"

namespace Backend {
namespace {

Json MembersView(World& world, const Team& team, const League::Entry& entry)
{
    std::vector<UserId> members = team.members;
    // Works on a copy, as the team's own list keeps the order of joining. The stable sort leaves
    // members with equal scores in that order.
    std::ranges::stable_sort(members, std::greater(), [&](UserId member) { return entry.StandingOf(member).score; });

    Json views = Json::array();
    for (const UserId member : members) {
        const auto user = Users::Find(world, member);
        if (!user)
            continue;
        Standing standing = entry.StandingOf(member);
        // Counts the views already made, so a member whose user is not found leaves no gap. Scores
        // of 50, 50 and 30 take places 1, 2 and 3; without the second user, the 30 moves up to 2.
        // Both positions are set alike, so no change of place is shown.
        standing.position = standing.oldPosition = static_cast<int>(views.size()) + 1;
        Json view{{"user", PublicView(world, *user, team.language)}, {"stats", standing}};
        if (Json profile = PlayProfileView(world, member, team.language); !profile.is_null())
            view["memberStatistics"] = std::move(profile);
        views.push_back(std::move(view));
    }
    return views;
}

Json ChatView(World& world, TeamId team)
{
    const std::vector<ChatMessage> lines = TeamChat::Of(world, team);
    // The lines run from oldest to newest, so the last one dates the conversation. An empty chat
    // is dated 0.
    return {{"conversationId", team}, {"lastUpdated", lines.empty() ? 0 : lines.back().timeSent}, {"messages", lines}};
}

Json EntryView(World& world, const Team& team, const League::Entry& entry, UserId viewer)
{
    Json view{
        {"teamId", team.id},
        {"name", team.name},
        {"description", team.description},
        {"icon", team.icon},
        {"language", team.language},
        {"privacy", team.open ? 1 : 0},
        {"captainId", team.captain},
        {"leagueId", team.league},
        {"division", team.division},
        {"stats", entry.standing},
        {"members", MembersView(world, team, entry)},
    };
    // Outsiders get the view without this key, so a team's chat is shown to its members alone.
    if (team.Has(viewer))
        view["chatConversation"] = ChatView(world, team.id);
    return view;
}

} // namespace

Json TeamView(World& world, const Team& team, UserId viewer)
{
    auto league = Leagues::Find(world, team.league);
    const League::Entry* entry = league ? league->Find(team.id) : nullptr;
    // A team without a league, or missing from its table, is shown with the standings of a default
    // entry.
    return EntryView(world, team, entry ? *entry : League::Entry(), viewer);
}

Json LeagueView(World& world, const League& league, UserId viewer)
{
    Json teams = Json::array();
    for (const League::Entry& entry : league.table) {
        auto team = Teams::Find(world, entry.team);
        // A team may have ended while the league still lists it, and its row is then passed over.
        if (!team)
            continue;
        // A guest is shown as belonging here.
        team->league = league.id;
        team->division = league.division;
        teams.push_back(EntryView(world, *team, entry, viewer));
    }
    return {
        {"division", league.division},   {"promoteLimit", League::kPromoted},   {"demoteLimit", League::kDemoted},
        {"startDate", league.startDate}, {"duration", League::kLength.count()}, {"teams", std::move(teams)},
    };
}

Json OwnTeamAnswer(World& world, UserId player)
{
    Json answer = Json::object();
    const auto team = Teams::FindOf(world, player);
    // A player without a team gets an empty object with no team key, to which callers can still
    // add their own.
    if (!team)
        return answer;
    answer["team"] = TeamView(world, *team, player);
    if (const auto league = Leagues::Find(world, team->league))
        answer["league"] = LeagueView(world, *league, player);
    // The key is added only when a reward is waiting.
    if (Json archived = LeagueRewards::UnclaimedView(world, player); !archived.is_null())
        answer["archivedLeague"] = std::move(archived);
    return answer;
}

Json PlayProfileView(World& world, UserId user, int language)
{
    const std::vector<Statistic> all = Statistics::AllOf(world, user);
    if (all.empty())
        return nullptr;
    // Without statistics in the wanted language, the first ones found stand in, and the language
    // field below names the one they belong to. Asked for language 2, a player with statistics
    // only in language 1 is shown with those and language 1.
    const auto own = std::ranges::find(all, language, &Statistic::language);
    const Statistic& statistic = own != all.end() ? *own : all.front();
    return {
        {"userId", user},           {"language", statistic.language}, {"ranking", statistic.ranking},
        {"speed", statistic.speed}, {"accuracy", statistic.accuracy}, {"creativity", statistic.creativity},
    };
}

} // namespace Backend
