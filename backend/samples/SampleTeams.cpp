/*
 * Founds the teams of the sample players and lets sample players act as team members: they answer
 * invitations, chat and bet on league games. Answers and replies are booked on the agenda by
 * NoticeInvitation and NoticeChat, and run later with only an id, so they load the invitation or
 * team anew and check it again. League games are settled at once by dice, straight into the
 * league's table.
 */
#include "backend/samples/SampleTeams.h"

#include "backend/accounts/Users.h"
#include "backend/core/Agenda.h"
#include "backend/core/World.h"
#include "backend/games/Games.h"
#include "backend/samples/SampleOpponents.h"
#include "backend/teams/Membership.h"
#include "backend/teams/TeamChat.h"
#include "backend/teams/Teams.h"
#include "backend/teams/Winnings.h"

#include <nlohmann/json.hpp>

namespace Backend::SampleTeams {
namespace {

constexpr auto kAnswerInvitation = "answer team invitation";
constexpr auto kReply = "reply in team";
constexpr auto kTable = "sample-teams.json";

/// Sample players bet more in the higher divisions, which makes those harder to win.
constexpr int kBetPerDivision = 20;
/// How far a rival's skill may lie above a sample player's, at worst, and still be beaten.
constexpr double kLuck = 0.4;

void AnswerInvitation(World& world, GameId id)
{
    const auto invitation = Games::Find(world, id);
    if (!invitation)
        return;
    // An invitation is kept as a game, with the inviter in the first seat and the invited player
    // in the second.
    const auto [inviter, sample] = invitation->players;
    const auto team = Teams::FindOf(world, inviter);
    // During the delay the inviter may have left the team, the team may have filled up, or the
    // sample player may have joined another. In each of these cases nobody joins, but the
    // invitation is still removed below.
    if (team && !team->IsFull() && !Teams::FindOf(world, sample))
        Membership::Join(world, team->id, sample);
    Games::Remove(world, id);
}

void Reply(World& world, TeamId id)
{
    const auto team = Teams::Find(world, id);
    if (!team)
        return;
    std::vector<UserId> samples = team->members;
    // Who can speak is decided now, not at the booking, so a member who has left since does not
    // answer.
    std::erase_if(samples, [&](UserId member) { return !world.samples.Find(member); });
    if (samples.empty())
        return;
    const std::vector<std::string> lines = world.Table(kTable).at("chatLines");
    TeamChat::Say(world, *team, world.Pick(samples), world.Pick(lines));
}

void PlayLeagueGame(World& world, League::Entry& entry, const SamplePlayer& sample, int bet)
{
    // The rival is no more than a skill drawn from the roster, and gets no entry of its own. A
    // sample player of skill 0.5 reaches between 0.1 and 0.9 with luck, and so beats a rival of
    // 0.7 about one time in four. The winnings depend on the odds against that rival, while a loss
    // adds 0.
    const double rivalSkill = world.Pick(world.samples.All()).skill;
    if (sample.skill + std::uniform_real_distribution(-kLuck, kLuck)(world.random) > rivalSkill)
        entry.Count(sample.id, Outcome::Won, Winnings::Of(bet, OddsAgainst(rivalSkill)).team);
    else
        entry.Count(sample.id, Outcome::Lost, 0);
}

} // namespace

void DefineTasks(Agenda& agenda)
{
    agenda.Define(kAnswerInvitation, AnswerInvitation);
    agenda.Define(kReply, Reply);
}

void Enrol(World& world)
{
    const Json table = world.Table(kTable);
    for (const Json& entry : table.at("teams")) {
        Team team{
            .id = entry.at("id"),
            .name = entry.at("name"),
            .description = entry.at("description"),
            .icon = entry.at("icon"),
            .language = entry.at("language"),
            .open = entry.value("open", true),
            .members = entry.at("members"),
        };
        // A team that exists, by id or by name, is left as it is, even if the table now lists
        // other members.
        if (Teams::Find(world, team.id) || Teams::FindByName(world, team.name))
            continue;
        // Members without an account, or with a team already, are left out. The captain is chosen
        // only after this, so that it is somebody who really belongs to the team.
        std::erase_if(team.members, [&](UserId id) { return !Users::Find(world, id) || Teams::FindOf(world, id); });
        if (team.members.empty())
            continue;
        team.captain = team.members.front();
        Teams::Save(world, team);
    }
}

void NoticeInvitation(World& world, const Game& invitation)
{
    if (world.samples.Find(invitation.players[1]))
        Agenda::Book(world, kAnswerInvitation, invitation.id, SampleOpponents::kAcceptDelay);
}

void NoticeChat(World& world, const Team& team, UserId speaker)
{
    // Only a person's words book a reply. Otherwise the sample players would go on answering one
    // another without end.
    if (!world.samples.Find(speaker))
        Agenda::Book(world, kReply, team.id, SampleOpponents::kReplyDelay);
}

void PlayLeagueGames(World& world, League& league)
{
    // The entries are changed in place and the league is not saved here, which leaves that to the
    // caller.
    for (League::Entry& entry : league.table) {
        const auto team = Teams::Find(world, entry.team);
        if (!team)
            continue;
        for (const UserId member : team->members) {
            // The dice are rolled for sample players only. The bet rises with the division's
            // number: 20 in division 1, 60 in division 3.
            if (const SamplePlayer* sample = world.samples.Find(member); sample && world.Roll(0, 1) == 1)
                PlayLeagueGame(world, entry, *sample, kBetPerDivision * league.division);
        }
    }
}

} // namespace Backend::SampleTeams
