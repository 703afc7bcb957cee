/*
 * Defines the messages about teams, team games and leagues that go to the server. Each is answered
 * with a TeamResult, the type that HeldTeam::Apply merges into what is held, so one handler can
 * serve them all. Numbers start at 0 and game pointers at null, so the sender has to fill in what
 * the server needs.
 */
#pragma once

#include "connector/messages/Request.h"
#include "gameserver/model/teams/TeamResult.h"

namespace Vantorra {

struct RequestReadTeam : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{.uri = "team/readTeam", .description = "Reads the team with the specified id"};
    qint64 teamId = 0;

    TESSARO_REQUEST(RequestReadTeam, teamId)
};

struct RequestReadTeamGame : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{
        .uri = "team/readTeamGame",
        .description = "Reads the team game with the specified id",
    };
    // Null until set. The id goes inside this object; there is no separate field for it.
    std::shared_ptr<TeamGame> game;

    TESSARO_REQUEST(RequestReadTeamGame, game)
};

// The language is all that can be chosen; how many games are wanted is not part of the message.
struct RequestRequestTeamGame : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{.uri = "team/requestTeamGame", .description = "Requests a number of team games"};
    int gameLanguage = 0;

    TESSARO_REQUEST(RequestRequestTeamGame, gameLanguage)
};

// Marked as persisted, the kind of request that VantorraHost::OnLogin puts back in the queue once
// a session exists.
struct RequestAcceptTeamGame : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{
        .uri = "team/acceptTeamGame",
        .description = "Accepts a team game",
        .persisted = true,
    };
    std::shared_ptr<TeamGame> game;
    int betAmount = 0;

    TESSARO_REQUEST(RequestAcceptTeamGame, game, betAmount)
};

// Persisted like RequestAcceptTeamGame. The gains travel in the same message as the round, so
// neither can arrive without the other.
struct RequestPlayTeamplayRound : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{
        .uri = "team/playTeamRound",
        .description = "Sends the result of a teamplay round to the server",
        .persisted = true,
    };
    // Held by value, so the request has a round of its own while it waits.
    GameRound round;
    int xpGained = 0;
    int inkGained = 0;

    TESSARO_REQUEST(RequestPlayTeamplayRound, round, xpGained, inkGained)
};

struct RequestRequestAvailableTeams : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{
        .uri = "team/listAvailableTeams",
        .description = "Requests a list of teams available in a certain language",
    };
    int gameLanguage = 0;
    int ranking = 0;

    TESSARO_REQUEST(RequestRequestAvailableTeams, gameLanguage, ranking)
};

// Searches by name; RequestReadTeam is the one to use when the id is known.
struct RequestFindTeam : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{.uri = "team/findTeam", .description = "Requests to find a certain team"};
    QString teamName;

    TESSARO_REQUEST(RequestFindTeam, teamName)
};

// HeldTeam takes the team on only if the answer lists its members and the player is among them.
struct RequestJoinTeam : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{.uri = "team/joinTeam", .description = "Requests to join a team"};
    qint64 teamId = 0;

    TESSARO_REQUEST(RequestJoinTeam, teamId)
};

// Sends a whole Team, where joining needs no more than an id.
struct RequestCreateTeam : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{.uri = "team/createTeam", .description = "Request to create a team"};
    Team team;

    TESSARO_REQUEST(RequestCreateTeam, team)
};

// Has the same field as RequestCreateTeam; the path is what tells the server which of the two is
// meant.
struct RequestUpdateTeam : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{.uri = "team/updateTeam", .description = "Request to update a team"};
    Team team;

    TESSARO_REQUEST(RequestUpdateTeam, team)
};

// Sending this changes nothing that is held. The team goes when HeldTeam::Leave is called or an
// answer shows the player is no longer a member.
struct RequestLeaveTeam : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{.uri = "team/leaveTeam", .description = "Requests to leave a team"};
    qint64 teamId = 0;

    TESSARO_REQUEST(RequestLeaveTeam, teamId)
};

// Team first, then member: both are qint64, so the compiler does not notice if they are swapped.
struct RequestKickFromTeam : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{
        .uri = "team/kickFromTeam",
        .description = "Kicks the specified member from a specified team",
    };
    qint64 teamId = 0;
    qint64 memberId = 0;

    TESSARO_REQUEST(RequestKickFromTeam, teamId, memberId)
};

// Carries the same two ids as RequestKickFromTeam, but here memberId is the member who becomes
// captain, not the one who steps down.
struct RequestResignCaptain : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{
        .uri = "team/resignCaptain",
        .description = "Promotes the specified member as captain for a specified team",
    };
    qint64 teamId = 0;
    qint64 memberId = 0;

    TESSARO_REQUEST(RequestResignCaptain, teamId, memberId)
};

// Names only the friend; unlike the kick and captain requests it carries no team id.
struct RequestInviteUser : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{.uri = "team/inviteUser", .description = "Invites a friend to join the team"};
    qint64 friendId = 0;

    TESSARO_REQUEST(RequestInviteUser, friendId)
};

// Not marked as persisted, unlike accepting a game or sending a round.
struct RequestSendTeamChatMessage : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{
        .uri = "team/sendTeamChatMessage",
        .description = "Sends a chat message to the team",
    };
    qint64 teamId = 0;
    QString chatMessage;

    TESSARO_REQUEST(RequestSendTeamChatMessage, teamId, chatMessage)
};

// HeldTeam::Apply ignores the league in the answer while no team is held.
struct RequestReadTeamLeague : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{
        .uri = "team/readLeague",
        .description = "Reads the league with the specified id",
    };
    qint64 leagueId = 0;

    TESSARO_REQUEST(RequestReadTeamLeague, leagueId)
};

// The reward is for a league, yet the message identifies only the team.
struct RequestClaimTeamLeaguePrice : TessaroConnector::Request<TeamResult> {
    static constexpr APIAttribute kApi{.uri = "team/claimReward", .description = "Claim reward from completed league"};
    qint64 teamId = 0;

    TESSARO_REQUEST(RequestClaimTeamLeaguePrice, teamId)
};

} // namespace Vantorra
