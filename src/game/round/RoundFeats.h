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
    void CheckSpeedGoals(Engine::Seconds elapsed, int rightWords);

    /// The experience for the slot that has just ended; none while the same slot lasts.
    [[nodiscard]] std::optional<int> CloseSlot(Engine::Seconds elapsed, int rightWords);

    void UseTiles(TilePath sequence);
    void ReportAchievements() const;

private:
    /// By level: as many words as seconds.
    static constexpr std::array kSpeedGoals{30, 45, 60};

    int m_slotTime = 0;
    int m_slotWords = 0;
    std::bitset<BoardConstants::nbrOfTiles> m_usedTileMask;
    std::bitset<kSpeedGoals.size()> m_speedGoalsMet;
};

} // namespace Vorlex
