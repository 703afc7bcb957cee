/*
 * Each booster overrides just one of the two hooks: one adds its seconds to the round, the other
 * rewrites a single entry of the board's bonus codes.
 */
#include "game/boosters/Boosters.h"

#include "game/round/GameController.h"
#include "platform/engine/Dice.h"

namespace Vorlex {

using namespace BoardConstants;

void TimeBooster::UpdateWithGameController(GameController& gameController)
{
    gameController.AddTime(m_timeBoost);
}

void BonusBooster::UpdateWithBoard(Board& board)
{
    std::vector<int> plainTiles;
    for (int id = 0; id < nbrOfTiles; ++id) {
        const char16_t code = board.bonus[id];
        if (code != kDoubleLetter && code != kTripleLetter && code != kDoubleWord && code != kTripleWord)
            plainTiles.push_back(id);
    }
    // The draw runs from 0 to size - 1, so it needs at least one candidate.
    if (!plainTiles.empty())
        board.bonus[plainTiles[Engine::Dice::Get().bounded(int(plainTiles.size()))]] = kTripleWord;
}

} // namespace Vorlex
