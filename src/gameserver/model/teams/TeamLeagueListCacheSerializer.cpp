/*
 * Splits a league for the cache: its own numbers and dates go into one record, while each team is
 * handed to the cache separately and named in the record by its identifier. Reading goes the other
 * way, looking the identifiers up one by one, so the teams keep their stored order.
 */
#include "gameserver/model/teams/TeamLeagueListCacheSerializer.h"

#include "connector/cache/TessaroCache.h"
#include "framework/core/Debug.h"
#include "gameserver/model/teams/TeamLeague.h"

namespace Vantorra {
namespace {

using namespace TessaroConnector;

struct StoredLeague {
    OptionalText cacheKey;
    std::vector<QString> teamplayCacheKeys;
    int division = 0;
    int promoteLimit = 0;
    int demoteLimit = 0;
    qint64 startDate = 0;
    quint64 duration = 0;

    TESSARO_FIELDS(cacheKey, teamplayCacheKeys, division, promoteLimit, demoteLimit, startDate, duration)
};

// Serves both directions because the two types name these fields alike. A new league field must be
// added here and to StoredLeague with its field list, or it is lost between storing and reading.
template <class From, class To>
void CopyAllButTheTeams(const From& from, To& to)
{
    to.cacheKey = from.cacheKey;
    to.division = from.division;
    to.promoteLimit = from.promoteLimit;
    to.demoteLimit = from.demoteLimit;
    to.startDate = from.startDate;
    to.duration = from.duration;
}

} // namespace

JsonObject TeamLeagueListCacheSerializer::Serialize(const CachedResponse& answer, TessaroCache& cache)
{
    // The cast is unchecked: the caller must pass a TeamLeague.
    const auto& league = static_cast<const TeamLeague&>(answer);
    StoredLeague entry;
    CopyAllButTheTeams(league, entry);
    for (const auto& team : league.teams) {
        cache.DoCache(team);
        entry.teamplayCacheKeys.push_back(team->CacheIdentifier());
    }
    return JsonObject::Of(entry);
}

std::shared_ptr<CachedResponse> TeamLeagueListCacheSerializer::DeSerialize(const JsonObject& stored,
                                                                           TessaroCache& cache)
{
    const auto entry = JsonReader(stored.Data()).As<StoredLeague>();
    auto league = std::make_shared<TeamLeague>();
    CopyAllButTheTeams(entry, *league);
    league->teams = TeamList::Empty();
    for (const QString& key : entry.teamplayCacheKeys) {
        // A team that is gone shortens the list: keys 7, 8 and 9 without an entry for 8 give a
        // league of 7 and 9.
        if (auto team = cache.GetCacheEntry<Team>(key))
            league->teams.push_back(std::move(team));
        else
            Framewell::Debug::LogWarning("A team with teamId " + key + " was not found in the cache");
    }
    return league;
}

} // namespace Vantorra
