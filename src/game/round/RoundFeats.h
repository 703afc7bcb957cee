#pragma once

#include "game/rules/board/Grid.h"
#include "platform/engine/time/Clock.h"

#include <array>
#include <bitset>
#include <optional>

namespace Vorlex {

/// What a round earns besides points: experience for its five-second slots, the speed goals, and using every tile.
class RoundFeats {
public:
    /// What a round keeps of them to go on after a restart.
    struct Progress {
        int slotTime = 0;
        int slotWords = 0;
        int usedTiles = 0;  ///< Bit t for tile t.
        int speedGoals = 0; ///< Bit g for the goal of level g + 1.
    };

    RoundFeats() = default;
    /// Masks that are out of range lose their other bits.
    explicit RoundFeats(const Progress& progress);
    [[nodiscard]] Progress Kept() const;

    void CheckSpeedGoals(Engine::Seconds elapsed, int rightWords);

    /// The experience for the slot that has just ended; none while the same slot lasts.
    [[nodiscard]] std::optional<int> CloseSlot(Engine::Seconds elapsed, int rightWords);

    void UseTiles(TilePath sequence);
    void ReportAchievements() const;

    /// By level: as many words as seconds.
    static constexpr std::array kSpeedGoals{30, 45, 60};

private:
    int m_slotTime = 0;
    int m_slotWords = 0;
    std::bitset<BoardConstants::nbrOfTiles> m_usedTileMask;
    std::bitset<kSpeedGoals.size()> m_speedGoalsMet;
};

} // namespace Vorlex
