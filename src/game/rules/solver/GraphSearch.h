#pragma once

#include "game/rules/board/Grid.h"
#include "game/rules/dictionary/WordGraph.h"
#include "game/rules/solver/SolvedWord.h"

#include <vector>

namespace Vorlex {

/// Every word of the dictionary that the grid holds, each with its best path. Touches no process-wide state.
[[nodiscard]] std::vector<SolvedWord> SolveGrid(const Grid& grid, const WordGraph& dictionary);

} // namespace Vorlex
