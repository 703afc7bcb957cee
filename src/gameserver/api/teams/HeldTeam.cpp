/*
 * Keeps the player's team, league and game in line with the server's answers and the cache.
 * RestoreFromCache fills the fields from stored entries, Apply merges each answer part by part,
 * and Leave lets go of the team. The player's own teamDetails are changed along with the team,
 * through SetPlayersTeam.
 */
#include "gameserver/api/teams/HeldTeam.h"

#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/users/UserMethods.h"
#include "gameserver/model/teams/TeamLeagueListCacheSerializer.h"

namespace Vantorra {
namespace {

TessaroConnector::TessaroCache& Cache()
{
    if (Methods::IsFirstRegistration("TeamLeagueListCacheSerializer"))
        Methods::Cache().RegisterCacheSerializer<TeamLeague>(std::make_unique<TeamLeagueListCacheSerializer>());
    return Methods::Cache();
}

} // namespace

HeldTeam& HeldTeam::Get()
{
    return Methods::PlayerState<HeldTeam>();
}

void HeldTeam::RestoreFromCache()
{
    // Relies on a player with teamDetails, as neither is checked. The team comes first because its
    // division is the key to the league.
    team = Cache().GetCacheEntry<Team>(UserMethods::Player()->teamDetails->teamId);
    if (!team)
        return;
    league = Cache().GetCacheEntry<TeamLeague>(team->division);
    game = Cache().GetCacheEntry<TeamGame>(TeamGame::kCacheIdentifier);
}

void HeldTeam::Apply(const TeamResult& result)
{
    // The team goes first: if its answer shows that the player no longer belongs, the held team is
    // cleared and the league in the same result is skipped.
    if (result.team)
        ApplyTeam(result.team, result.removedFromTeam);
    if (result.game)
        HoldGame(result.game);
    if (result.league && team)
        ApplyLeague(result.league);
    if (result.archivedLeague)
        archivedLeague = result.archivedLeague;
}

void HeldTeam::HoldGame(const std::shared_ptr<TeamGame>& teamGame)
{
    // Precedes caching, so that the stored game has its rounds updated.
    teamGame->UpdateRounds();
    game = Cache().DoCache(teamGame);
}

void HeldTeam::Leave()
{
    // Both cache keys are read from teamDetails and the held team, so the entries must be cleared
    // before those are reset below.
    if (TeamplayHelper::IsInTeam())
        Cache().ClearCacheEntry<Team>(UserMethods::Player()->teamDetails->teamId);
    if (team)
        Cache().ClearCacheEntry<TeamLeague>(team->division);
    SetPlayersTeam(std::nullopt);
    team = nullptr;
    league = archivedLeague = nullptr;
}

void HeldTeam::SetPlayersTeam(const std::optional<TeamDetails>& details)
{
    if (const auto player = UserMethods::Player()) {
        player->teamDetails = details;
        Cache().DoCache(player);
    }
}

void HeldTeam::ApplyTeam(const std::shared_ptr<Team>& answered, bool removed)
{
    // Without its members the answer does not tell whether the player still belongs.
    if (!answered->members.IsPresent())
        return;

    // Once a team is held, only a league changes its standings.
    if (team && team->teamId == answered->teamId)
        TeamplayHelper::ApplyStatsFromTeamToTeam(*answered, *team);
    if (!answered->stats)
        answered->stats.emplace();

    if (TeamplayHelper::IsPlayerTeamMemberFromTeam(*answered)) {
        team = Cache().DoCache(answered);
        return;
    }
    // Only the team that the player was in; another answer about it may already have let go of it.
    if (removed && team && team->teamId == answered->teamId)
        removedFrom = team->name;
    // The name for removedFrom has been copied by now, so the team can go. Unlike Leave, this
    // keeps the cached team and league.
    SetPlayersTeam(std::nullopt);
    team = nullptr;
    league = nullptr;
}

void HeldTeam::ApplyLeague(const std::shared_ptr<TeamLeague>& answered)
{
    // Apply has checked that a team is held. Its standings are then taken from its own entry in
    // the league, if there is one.
    league = Cache().DoCache(answered);
    if (const auto entry = league ? FindTeamById(league->teams, team->teamId) : nullptr)
        TeamplayHelper::ApplyStatsFromTeamToTeam(*team, *entry);
}

} // namespace Vantorra
