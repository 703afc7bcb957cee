/*
 * Connects the app's team requests to the code for membership, invitations, chat and leagues.
 * Handlers that only read build their own answers, while those that change something are plain
 * functions wrapped by Step, which runs them and then reports the player and their team afresh.
 * The acting player is always the request's user id and never a field of the body, so the rules on
 * captains and members are checked against the sender.
 */
#include "backend/Routes.h"

#include "backend/accounts/UserViews.h"
#include "backend/accounts/Users.h"
#include "backend/leagues/LeagueRewards.h"
#include "backend/leagues/Leagues.h"
#include "backend/progress/Statistics.h"
#include "backend/teams/Invitations.h"
#include "backend/teams/Membership.h"
#include "backend/teams/TeamChat.h"
#include "backend/teams/TeamViews.h"
#include "backend/teams/Teams.h"
#include "backend/wire/Router.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

// Caps each list of teams in an answer, whether it comes from browsing or from a search by name.
constexpr int kTeamsListed = 20;
constexpr std::size_t kMaxDescriptionSize = 1024;

/// A handler that does one thing, and answers with the player and the player's team as they are then.
Router::Handler Step(void (*step)(World&, const Request&))
{
    // The function pointer is captured by value, as the handler outlives this call. If the step
    // throws, no answer is built.
    return [step](World& world, const Request& request) {
        step(world, request);
        Json answer = OwnTeamAnswer(world, request.userId);
        answer["user"] = PublicView(world, Users::Get(world, request.userId));
        return answer;
    };
}

Team WishedTeam(const Request& request)
{
    // Fills in just what a player may choose. Captain, members, division and league keep their
    // defaults, so a request cannot set them. Found replaces the id with a new one, while Edit
    // uses it to find the team.
    const Fields sent = request.body.Object("team");
    return {
        .id = sent.Number("teamId"),
        .name = sent.Text("name"),
        .description = sent.Text("description", kMaxDescriptionSize),
        .icon = sent.Count("icon"),
        .language = sent.Language("language"),
        .open = sent.Number("privacy") == 1,
    };
}

Json ListAnswer(World& world, const std::vector<Team>& teams, UserId viewer)
{
    Json views = Json::array();
    for (const Team& team : teams | std::views::take(kTeamsListed))
        views.push_back(TeamView(world, team, viewer));
    return {{"teams", std::move(views)}};
}

Json ReadTeam(World& world, const Request& request)
{
    const TeamId id = request.body.Number("teamId");
    const auto team = Teams::Find(world, id);
    // A member gets the fuller answer, with the league and any unclaimed reward. Others get the
    // team as an outsider sees it.
    if (team && team->Has(request.userId))
        return OwnTeamAnswer(world, request.userId);
    // The app lets go of its team only when it sees one that does not list the player.
    Json answer{{"team",
                 team ? TeamView(world, *team, request.userId)
                      : Json{{"teamId", id}, {"leagueId", Team::kNoLeague}, {"members", Json::array()}}}};
    if (Membership::WasDismissed(world, id, request.userId))
        answer["removedFromTeam"] = true;
    return answer;
}

/// Those whose captain is ranked closest to the player come first.
Json ListAvailableTeams(World& world, const Request& request)
{
    const int language = request.body.Language("gameLanguage");
    const std::int64_t ranking = request.body.Count("ranking");
    std::vector<Team> teams = Teams::OpenInLanguage(world, language);
    // False sorts before true, so full teams come after all those with room, however close their
    // captain is. For a player ranked 1200, captains at 1150 and 1300 are 50 and 100 away and come
    // in that order, and a full team at distance 0 follows both. The whole list is sorted before
    // ListAnswer cuts it, so the best matches are the ones that remain.
    std::ranges::stable_sort(teams, {}, [&](const Team& team) {
        return std::pair(team.IsFull(), std::abs(Statistics::RankingOf(world, team.captain, language) - ranking));
    });
    return ListAnswer(world, teams, request.userId);
}

Json FindTeam(World& world, const Request& request)
{
    // The limit goes to the search as well, so that no more teams are asked for than are shown.
    return ListAnswer(world, Teams::OpenNamedLike(world, request.body.Text("teamName"), kTeamsListed), request.userId);
}

Json ReadLeague(World& world, const Request& request)
{
    const League league = Leagues::Get(world, request.body.Number("leagueId"));
    return {{"league",
             league.finished ? LeagueRewards::FinalView(world, league, request.userId)
                             : LeagueView(world, league, request.userId)}};
}

void CreateTeam(World& world, const Request& request)
{
    Membership::Found(world, request.userId, WishedTeam(request));
}

void UpdateTeam(World& world, const Request& request)
{
    Membership::Edit(world, request.userId, WishedTeam(request));
}

void JoinTeam(World& world, const Request& request)
{
    Membership::Join(world, request.body.Number("teamId"), request.userId);
}

void LeaveTeam(World& world, const Request& request)
{
    // The named team must be the player's present one. After a move from team 7 to team 9, a late
    // repeat that names 7 leaves the membership in 9 alone.
    if (const auto team = Teams::FindOf(world, request.userId); team && team->id == request.body.Number("teamId"))
        Membership::Leave(world, request.userId);
}

void KickFromTeam(World& world, const Request& request)
{
    Membership::Dismiss(world, request.body.Number("teamId"), request.userId, request.body.Number("memberId"));
}

void ResignCaptain(World& world, const Request& request)
{
    Membership::HandOver(world, request.body.Number("teamId"), request.userId, request.body.Number("memberId"));
}

void InviteUser(World& world, const Request& request)
{
    Invitations::Send(world, request.userId, request.body.Number("friendId"));
}

void SendChatMessage(World& world, const Request& request)
{
    // GetOwn ties the team to the sender before anything is said in it.
    TeamChat::Say(world, Teams::GetOwn(world, request.body.Number("teamId"), request.userId), request.userId,
                  request.body.Text("chatMessage", ChatMessage::kMaxSize));
}

/// A player is owed at most one reward, so the team that the request names adds nothing.
void ClaimReward(World& world, const Request& request)
{
    LeagueRewards::PayOut(world, request.userId);
}

} // namespace

void AddTeamRoutes(Router& router)
{
    // These four are registered without Step, because they change nothing and shape their answers
    // themselves.
    router.Add("team/readTeam", ReadTeam);
    router.Add("team/listAvailableTeams", ListAvailableTeams);
    router.Add("team/findTeam", FindTeam);
    router.Add("team/readLeague", ReadLeague);
    router.Add("team/createTeam", Step(CreateTeam));
    router.Add("team/updateTeam", Step(UpdateTeam));
    router.Add("team/joinTeam", Step(JoinTeam));
    router.Add("team/leaveTeam", Step(LeaveTeam));
    router.Add("team/kickFromTeam", Step(KickFromTeam));
    router.Add("team/resignCaptain", Step(ResignCaptain));
    router.Add("team/inviteUser", Step(InviteUser));
    router.Add("team/sendTeamChatMessage", Step(SendChatMessage));
    router.Add("team/claimReward", Step(ClaimReward));
}

} // namespace Backend
