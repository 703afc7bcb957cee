#pragma once

#include "gameserver/api/Methods.h"
#include "gameserver/model/games/GameResponse.h"
#include "gameserver/model/tournaments/Tournament.h"

namespace Vantorra {

/// The player's weekly tournament and its two leaderboards. A failed request reaches no receiver, and what it changed
/// here stays until the server's data replace it.
class TournamentMethods : public Methods {
public:
    using TournamentEvent = Engine::Event<std::shared_ptr<Tournament>>;

    /// Restores the tournament from the cache; for every login.
    static void Init();

    /// Null while there is none, and so is the argument of the event.
    [[nodiscard]] static std::shared_ptr<Tournament> tournament();
    static void SetTournament(std::shared_ptr<Tournament> tournament);

    /// Holds and caches a tournament, or none, and rebuilds the leaderboards.
    static void TakeTournament(const std::shared_ptr<Tournament>& tournament);

    /// Holds the cached tournament of that id, or none, rebuilds the leaderboards and returns what is held.
    static std::shared_ptr<Tournament> GetTournamentsFromCache(qint64 tournamentId);

    // The tournament's own participants, the best first. They outlast a tournament that is replaced by none.
    [[nodiscard]] static Leaderboard& dailyLeaderboard();
    [[nodiscard]] static Leaderboard& weeklyLeaderboard();
    static void UpdateLeaderboards();

    /// Raised after the answer to a round, a claim or a refresh of the game lists.
    [[nodiscard]] static TournamentEvent& TournamentRefreshedEvent();
    static void RegisterListener(TournamentEvent::Handler callback);

    /// Without a tournament this enters one; a stand-in with only the player is held until the answer.
    static void PlayTournamentRound(const GameRoundResult& result, const RequestReceiver<GameResponse>& receiver = {});

    /// Credits the player's prize at once. The receiver gets the next tournament, which may be null.
    static void ClaimTournamentPrice(const RequestReceiver<Tournament>& receiver = {});
};

} // namespace Vantorra
