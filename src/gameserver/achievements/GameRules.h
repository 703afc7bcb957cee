#pragma once

// The achievements that are earned with whole games. `Update` looks at a game that has just finished; `Sync` catches up
// with the player's statistics after a login.

namespace Vantorra {

struct Game;
struct UserStatistic;
struct UserStatistics;

/// Games played.
struct Hooked {
    static void Update();
    static void Sync(const UserStatistic& unified);
};

/// Games won.
struct Checkmate {
    static void Update(const Game& game);
    static void Sync(const UserStatistic& unified);
};

/// Games against opponents who show the plain avatar, which only this device keeps count of.
struct Lemon {
    static constexpr char kCountKey[] = "achievement.lemon.count";
    static void Update(const Game& game);
    static void Sync();
};

/// A win after losing the first two rounds.
struct UnderDog {
    static void Update(const Game& game);
};

/// Wins in several board languages.
struct Globetrotter {
    static void Update(const Game& game);
    static void Sync(const UserStatistics& userStats);
};

/// A narrow win.
struct CloseCall {
    static constexpr int kMargin = 50;
    static void Update(const Game& game);
};

/// A draw in which points were scored.
struct Tie {
    static void Update(const Game& game);
    static void Sync(const UserStatistic& unified);
};

/// Many wins against one opponent.
struct Juggernaut {
    static void Sync(const UserStatistic& unified);
};

/// Many wins in a row.
struct OnFire {
    static constexpr int kWinsPerLevel = 5;
    static void Sync(const UserStatistic& unified);
};

} // namespace Vantorra
