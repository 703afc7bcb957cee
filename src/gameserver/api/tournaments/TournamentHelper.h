#pragma once

#include "gameserver/model/tournaments/Tournament.h"
#include "gameserver/model/users/VorlexSessionUser.h"

#include <chrono>

namespace Vantorra {

/// Questions about the tournament that `TournamentMethods` holds. A placement counts from 0, and is 0 for someone who
/// is not on the leaderboard.
class TournamentHelper {
public:
    static constexpr int kDays = 7;

    /// What a new score has done for the player on today's leaderboard.
    enum class ClimbingState { Alone, Unchanged, PassedMyself, PassedOpponent, PassedLeader, PassedMyselfLeader };

    [[nodiscard]] static bool isTournamentAvailable();
    /// The player has yet to enter one.
    [[nodiscard]] static bool IsTournamentPending();
    [[nodiscard]] static bool IsTournamentActive();
    /// It is over, and its prize has not been claimed on this device.
    [[nodiscard]] static bool IsTournamentFinished();

    /// From 1 to `kDays`.
    [[nodiscard]] static int GetCurrentDay();
    /// Negative once the end has passed.
    [[nodiscard]] static std::chrono::milliseconds GetRemainingTimeSpan();

    [[nodiscard]] static int GetUserPlacement(qint64 userId, const Leaderboard& leaderboard);
    [[nodiscard]] static int GetMeDailyPlacement();
    [[nodiscard]] static int GetMeWeeklyPlacement();
    [[nodiscard]] static int GetNumberOfParticipants();

    // Null when the player is not on that leaderboard.
    [[nodiscard]] static std::shared_ptr<TournamentParticipant> GetMyDailyTournamentParticipant();
    [[nodiscard]] static std::shared_ptr<TournamentParticipant> GetMyWeeklyTournamentParticipant();

    // Entries for today's leaderboard: their weekly score is 0.
    [[nodiscard]] static std::shared_ptr<TournamentParticipant>
    CreateParticipantFromScore(const VorlexSessionUser& user, int score);
    [[nodiscard]] static std::shared_ptr<TournamentParticipant>
    CreateParticipantFromParticipant(const TournamentParticipant& participant);

    [[nodiscard]] static bool HasOpponentBelow(int placement, const Leaderboard& leaderboard);
    [[nodiscard]] static bool HasOpponentAhead(int placement, const Leaderboard& leaderboard);
    [[nodiscard]] static bool HasMultipleOpponentsAhead(int placement, const Leaderboard& leaderboard);

    /// The number of entries, from the first on, whose daily score this one reaches.
    [[nodiscard]] static int GetDailyPlacementFromScore(int score, const Leaderboard& leaderboard);

    /// Copies of up to four entries for the climbing panel: the leader, a neighbour, and the player before and with the
    /// new score, which the leaderboard must not hold yet. Empty without a player.
    [[nodiscard]] static Leaderboard GetPlacementWindow(ClimbingState& state, int newScore,
                                                        const Leaderboard& leaderboard);
};

} // namespace Vantorra
