#pragma once

#include "backend/core/Saturating.h"
#include "backend/core/Time.h"
#include "backend/core/Types.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace Backend {

/// One player's part of a round. Moves and times are kept as the app encodes them; see `Moves`.
struct Turn {
    bool done = false;
    int score = 0;
    std::string moves;
    std::string moveTimes;
};

struct ChatMessage {
    static constexpr std::size_t kMaxSize = 4096;

    std::int64_t timeSent = 0;
    UserId sender = 0;
    bool read = false;
    std::string message;
};

// The numbers of these two are those of the wire.
enum class GameState { Request, Running, Finished };
enum class GameType { Ordinary = 0, TeamInvitation = 3 };

enum class Outcome { Lost, Draw, Won };

/// A game between two players, without its boards. Seat 0 is the player who asked for it.
struct Game {
    static constexpr int kRounds = 3;
    /// Holds seat 1 while a random opponent is sought.
    static constexpr UserId kNobody = -1;

    GameId id = 0;
    GameType type = GameType::Ordinary;
    int language = 0;
    GameState state = GameState::Request;
    bool randomOpponent = false;
    std::array<UserId, 2> players{};
    std::array<int, 2> scores{};
    int round = 0;
    std::array<std::array<Turn, 2>, kRounds> turns; ///< By round, then by seat.
    std::vector<ChatMessage> chat;
    std::int64_t lastUpdated = 0;

    [[nodiscard]] int SeatOf(UserId player) const { return players[0] == player ? 0 : 1; }
    [[nodiscard]] UserId OpponentOf(UserId player) const { return players[1 - SeatOf(player)]; }
    [[nodiscard]] bool IsTeamInvitation() const { return type == GameType::TeamInvitation; }

    [[nodiscard]] Outcome OutcomeFor(int seat) const
    {
        const int own = scores[seat];
        const int other = scores[1 - seat];
        return own > other ? Outcome::Won : own < other ? Outcome::Lost : Outcome::Draw;
    }

    /// Raises `lastUpdated`, even when the clock has not moved.
    void Touch(Time now) { lastUpdated = std::max(ToMillis(now), Saturating::Sum(lastUpdated, 1)); }
};

} // namespace Backend
