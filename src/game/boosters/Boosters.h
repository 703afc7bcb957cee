#pragma once

#include "game/boosters/IBooster.h"

#include <chrono>

namespace Vorlex {

/// Makes the round longer.
class TimeBooster : public IBooster {
public:
    explicit TimeBooster(std::chrono::seconds timeBoost)
        : m_timeBoost(timeBoost)
    {
    }

    void UpdateWithGameController(GameController& gameController) override;

private:
    std::chrono::seconds m_timeBoost;
};

/// Makes one plain tile, picked at random, a triple-word tile.
class BonusBooster : public IBooster {
public:
    void UpdateWithBoard(Board& board) override;
};

} // namespace Vorlex
