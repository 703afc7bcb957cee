#pragma once

namespace Vantorra {

/// The kinds of row in the home screen's list.
enum class CellKind {
    Header,
    YourTurnGames,
    WaitingGames,
    FinishedGames,
    PendingInvitation,
    WaitingRandomOpponent,
    ChallengeRandomOpponent,
    TournamentPending,
    TournamentActive,
    TournamentFinished,
    Footer,
    TeamPlayNoTeam,
    TeamPlayHasTeam,
    TeamPlayActiveGame,
    TeamPlayClaimReward,
    PullToRefresh,
};

} // namespace Vantorra
