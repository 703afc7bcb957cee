#pragma once

#include "game/rules/Board.h"

#include <functional>

namespace Vorlex {

/// Builds the board of a practice or tournament round from one of the stored language's seeds. That language becomes
/// the board language and its dictionary is read. `randomBelow(n)` picks uniformly from 0 to n - 1.
[[nodiscard]] Board GeneratePracticeBoard(const std::function<int(int count)>& randomBelow);

} // namespace Vorlex
