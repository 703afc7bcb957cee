#pragma once

#include <span>

// The achievements that are earned within rounds. `Update` looks at the round just played; `Sync` catches up with the
// player's statistics, those of all languages folded into one, after a login.

namespace Vantorra {

struct GameRound;
struct GameRoundMove;
struct UserStatistic;

/// A long word.
struct Bookworm {
    static constexpr int kLetters = 10;
    static void Update(const GameRound& round);
    static void Sync(const UserStatistic& unified);
};

/// A word of many points.
struct TopNotch {
    static constexpr int kPoints = 200;
    static void Update(const GameRound& round);
    static void Sync(const UserStatistic& unified);
};

/// Many words in one round.
struct NoLimit {
    static constexpr int kWordsPerLevel = 20;
    static void Update(const GameRound& round);
    static void Sync(const UserStatistic& unified);
};

/// A high round score.
struct DaBomb {
    static constexpr int kPointsPerLevel = 1000;
    static void Update(const GameRound& round);
    static void Sync(const UserStatistic& unified);
};

/// A round of nothing but four-letter words.
struct FantasticFour {
    static constexpr std::size_t kTiles = 4;
    static void Update(const GameRound& round);
};

/// The way that the player's finger has travelled.
struct Distance {
    static constexpr int kDistancePerStep = 1000;
    static void Update(const GameRound& round);
    static void Sync(const UserStatistic& unified);

private:
    /// For a round that no cached statistic can take, as the first one in a language: the server has it.
    static void CountFromServer();
};

/// Many different words, which only this device keeps track of.
struct Dictionary {
    static constexpr char kWordsKey[] = "achievement.dictionary.words";
    static void Update(std::span<const GameRoundMove> moves);
    static void Sync();
};

} // namespace Vantorra
