#pragma once

#include <QString>

#include <optional>

namespace Vantorra {

/// The kinds of achievement. The numbers travel to the server.
enum class GameAchievement {
    Unknown = -1,
    ULTIMATE = 1,
    FANTASTICFOUR,
    SPEEDSTER,
    GLOBETROTTER,
    CHALLENGE,
    BOOKWORM,
    DABOMB,
    NOLIMIT,
    TOPNOTCH,
    LEMON,
    TIE,
    JUGGERNAUT,
    CLOSECALL,
    HOOKED,
    CHECKMATE,
    NOTNOW,
    UNDERDOG,
    DICTIONARY,
    FRIENDLY,
    NOOB,
    ONFIRE,
    DISTANCE,
    SWEETSIXTEEN,
};

/// The member's own name; none for a number that is no member.
[[nodiscard]] std::optional<QString> NameOf(GameAchievement kind);

/// The member with exactly this name.
[[nodiscard]] std::optional<GameAchievement> GameAchievementNamed(const QString& name);

} // namespace Vantorra
