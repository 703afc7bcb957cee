/*
 * Gives access to the team, league, archived league and game kept in HeldTeam, and tells listeners
 * when answers arrive. Init connects request types to three events, and each event passes on what
 * is held at that moment rather than the answer itself. The setters replace what is held without
 * raising an event, so a caller that needs listeners to hear of it has to raise one.
 */
#include "gameserver/api/teams/TeamplayMethods.h"

#include "gameserver/api/teams/HeldTeam.h"
#include "gameserver/api/teams/TeamRequests.h"
#include "gameserver/api/teams/TeamplayHelper.h"

namespace Vantorra {
namespace {

// The three events live together in one state object, which the accessors below reach through
// State.
struct TeamEvents {
    TeamplayMethods::TeamEvent team;
    TeamplayMethods::LeagueEvent league;
    TeamplayMethods::GameEvent game;
};

// Maps request types to events. A played round raises both the team and the game event, and a
// league read raises both the team and the league event. The callbacks take no result, so they
// cannot tell success from failure and simply pass on the held value, which may be null.
void ListenToAnswers()
{
    using Listener = TessaroConnector::ResponseListener;
    using Self = TeamplayMethods;
    auto& queue = Methods::QueueExecutor();
    queue.ListenToRequests<RequestPlayTeamplayRound, RequestReadTeam, RequestJoinTeam, RequestUpdateTeam,
                           RequestLeaveTeam, RequestKickFromTeam, RequestResignCaptain, RequestReadTeamLeague>(
        Listener::Unowned([] { Self::TeamRefreshedEvent().Raise(Self::team()); }));
    queue.ListenToRequests<RequestReadTeamLeague>(
        Listener::Unowned([] { Self::TeamLeagueRefreshedEvent().Raise(Self::teamLeague()); }));
    queue.ListenToRequests<RequestPlayTeamplayRound, RequestAcceptTeamGame>(
        Listener::Unowned([] { Self::TeamGameRefreshedEvent().Raise(Self::TeamGame()); }));
}

} // namespace

void TeamplayMethods::Init()
{
    // Init runs for every login, but the listeners must be attached once; a second set would raise
    // each event twice per answer.
    if (IsFirstRegistration("TeamplayMethods"))
        ListenToAnswers();
    // The cache is restored just for a logged-in player who has reached the feature's level and
    // whose details name a team.
    if (TeamplayHelper::IsTeamPlayEnabledAndUnlocked() && TeamplayHelper::IsInTeam())
        HeldTeam::Get().RestoreFromCache();
}

std::shared_ptr<Team> TeamplayMethods::team()
{
    return HeldTeam::Get().team;
}

std::shared_ptr<TeamLeague> TeamplayMethods::teamLeague()
{
    return HeldTeam::Get().league;
}

std::shared_ptr<TeamLeague> TeamplayMethods::archivedLeague()
{
    return HeldTeam::Get().archivedLeague;
}

std::shared_ptr<TeamGame> TeamplayMethods::TeamGame()
{
    return HeldTeam::Get().game;
}

std::optional<QString> TeamplayMethods::TakeRemoval()
{
    // Reading and clearing happen in one step, so a second call gives nothing and the player is
    // told once.
    return std::exchange(HeldTeam::Get().removedFrom, std::nullopt);
}

void TeamplayMethods::SetTeam(std::shared_ptr<Team> team)
{
    HeldTeam::Get().team = std::move(team);
}

void TeamplayMethods::SetTeamLeague(std::shared_ptr<TeamLeague> league)
{
    HeldTeam::Get().league = std::move(league);
}

void TeamplayMethods::SetArchivedLeague(std::shared_ptr<TeamLeague> league)
{
    HeldTeam::Get().archivedLeague = std::move(league);
}

void TeamplayMethods::UpdateWithTeamResult(const std::shared_ptr<TeamResult>& result, const ErrorPtr& error)
{
    // A failed or empty answer leaves what is held untouched.
    if (result && !error)
        HeldTeam::Get().Apply(*result);
}

TeamplayMethods::TeamEvent& TeamplayMethods::TeamRefreshedEvent()
{
    return State<TeamEvents>().team;
}

TeamplayMethods::LeagueEvent& TeamplayMethods::TeamLeagueRefreshedEvent()
{
    return State<TeamEvents>().league;
}

TeamplayMethods::GameEvent& TeamplayMethods::TeamGameRefreshedEvent()
{
    return State<TeamEvents>().game;
}

void TeamplayMethods::RegisterTeamListener(TeamEvent::Handler callback)
{
    // Subscribing comes before raising; the other way round, the new listener would miss the
    // current team.
    TeamRefreshedEvent().Subscribe(std::move(callback));
    TeamRefreshedEvent().Raise(team());
}

void TeamplayMethods::RegisterTeamLeagueListener(LeagueEvent::Handler callback)
{
    // Unlike a team listener, this one hears nothing until the next raise, so the caller has to
    // read teamLeague itself for the present value.
    TeamLeagueRefreshedEvent().Subscribe(std::move(callback));
}

void TeamplayMethods::RegisterTeamGameListener(GameEvent::Handler callback)
{
    TeamGameRefreshedEvent().Subscribe(std::move(callback));
}

void TeamplayMethods::UnregisterTeamListener(const QObject* owner)
{
    TeamRefreshedEvent().Unsubscribe(owner);
}

void TeamplayMethods::UnregisterTeamLeagueListener(const QObject* owner)
{
    TeamLeagueRefreshedEvent().Unsubscribe(owner);
}

void TeamplayMethods::UnregisterTeamGameListener(const QObject* owner)
{
    TeamGameRefreshedEvent().Unsubscribe(owner);
}

} // namespace Vantorra
