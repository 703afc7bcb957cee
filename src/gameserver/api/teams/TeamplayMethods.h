#pragma once

#include "gameserver/api/Methods.h"
#include "gameserver/model/teams/TeamResult.h"

namespace Vantorra {

/// The player's team, its league and the current team game. What the player does changes them at once, and is not
/// rolled back when the request fails. An operation that lacks what it needs sends nothing and calls no receiver.
class TeamplayMethods : public Methods {
public:
    using ResultReceiver = RequestReceiver<TeamResult>;
    using TeamEvent = Engine::Event<std::shared_ptr<Team>>;
    using LeagueEvent = Engine::Event<std::shared_ptr<TeamLeague>>;
    using GameEvent = Engine::Event<std::shared_ptr<Game>>;

    /// Where the device keeps the time at which the team chat was last read.
    static constexpr char kChatReadKey[] = "TeamChat";

    /// Restores what is held from the cache; for every login.
    static void Init();

    // What is held. Each is null while there is none, and so is the argument of its event.

    [[nodiscard]] static std::shared_ptr<Team> team();
    [[nodiscard]] static std::shared_ptr<TeamLeague> teamLeague();
    /// A finished league whose reward is still to be claimed.
    [[nodiscard]] static std::shared_ptr<TeamLeague> archivedLeague();
    /// A finished one stays until it is cleared or replaced.
    [[nodiscard]] static std::shared_ptr<Vantorra::TeamGame> TeamGame();

    /// The name of the team that the captain has removed the player from, when the player has still to be told; once.
    [[nodiscard]] static std::optional<QString> TakeRemoval();

    static void SetTeam(std::shared_ptr<Team> team);
    static void SetTeamLeague(std::shared_ptr<TeamLeague> league);
    static void SetArchivedLeague(std::shared_ptr<TeamLeague> league);

    /// Folds an answer into what is held and cached.
    static void UpdateWithTeamResult(const std::shared_ptr<TeamResult>& result, const ErrorPtr& error = nullptr);

    [[nodiscard]] static TeamEvent& TeamRefreshedEvent();
    [[nodiscard]] static LeagueEvent& TeamLeagueRefreshedEvent();
    [[nodiscard]] static GameEvent& TeamGameRefreshedEvent();

    /// Tells every team listener at once, not only the new one.
    static void RegisterTeamListener(TeamEvent::Handler callback);
    static void RegisterTeamLeagueListener(LeagueEvent::Handler callback);
    static void RegisterTeamGameListener(GameEvent::Handler callback);
    static void UnregisterTeamListener(const QObject* owner);
    static void UnregisterTeamLeagueListener(const QObject* owner);
    static void UnregisterTeamGameListener(const QObject* owner);

    // Reading. An answer without the team or the league reaches the receiver as an error.

    static void ReadMyTeam(const RequestReceiver<Team>& receiver = {});
    static void ReadMyLeague(const RequestReceiver<TeamLeague>& receiver = {});

    // These four change nothing that is held.
    static void ReadTeam(qint64 teamId, const RequestReceiver<Team>& receiver);
    static void ReadLeague(qint64 leagueId, const RequestReceiver<TeamLeague>& receiver);
    static void RequestAvailableTeams(int gameLanguage, int ranking, const ResultReceiver& receiver);
    static void FindTeam(const QString& teamName, const ResultReceiver& receiver);

    // Membership.

    static void CreateTeam(const Team& team, const ResultReceiver& receiver = {});
    static void UpdateTeam(const Team& team, const ResultReceiver& receiver = {});
    static void JoinTeam(qint64 teamId, const ResultReceiver& receiver = {});
    /// Joins the first of these.
    static void AutoJoinTeam(const std::vector<qint64>& teamIds, const ResultReceiver& receiver = {});
    static void LeaveTeam(qint64 teamId, const ResultReceiver& receiver = {});
    static void KickFromTeam(qint64 teamId, qint64 memberId, const ResultReceiver& receiver = {});
    /// Makes that member the captain.
    static void ResignCaptain(qint64 teamId, qint64 memberId, const ResultReceiver& receiver = {});
    static void InviteToTeam(qint64 friendId, const ResultReceiver& receiver = {});

    static void SendTeamChatMessage(qint64 teamId, const QString& message);
    static void MarkTeamChatRead();

    /// Tells the server; crediting the coins on this side is up to the caller.
    static void ClaimLeaguePrice();

    // Team games.

    /// Asks for opponents, in the team's language.
    static void RequestTeamGame(const ResultReceiver& receiver);
    static void AcceptTeamGame(const std::shared_ptr<Vantorra::TeamGame>& game, int betAmount,
                               const RequestReceiver<Vantorra::TeamGame>& receiver = {});
    static void PlayTeamplayRound(const GameRoundResult& result,
                                  const RequestReceiver<Vantorra::TeamGame>& receiver = {});
    /// Forgets the game without telling the server.
    static void ClearTeamGame();
};

} // namespace Vantorra
