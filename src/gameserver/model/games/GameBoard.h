#pragma once

#include "gameserver/model/ConnectorTypes.h"

namespace Vantorra {

/// A board as the server supplies it.
struct GameBoard : Response {
    List<QString> board; ///< The letters of the tiles.
    List<QString> bonus; ///< The bonus markers of the tiles.
    List<QString> words; ///< Every word that can be found.

    TESSARO_RECORD(GameBoard, Response, SingleOrArray(board), SingleOrArray(bonus), SingleOrArray(words))
};

} // namespace Vantorra
