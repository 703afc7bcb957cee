#pragma once

#include "game/rules/board/Grid.h"

#include <string_view>
#include <vector>

namespace Vorlex {

/// The fixed board of the guided round and the two words that it teaches, one of each per board language.
struct TutorialBoard {
    Grid grid;
    std::string_view firstWord; ///< As the tiles show it, in UTF-8.
    std::string_view secondWord;
    std::vector<int> firstWordIDs; ///< In tracing order.
    std::vector<int> secondWordIDs;
};

namespace TutorialBoards {

/// The board of a language; the English one for an index that names no other.
[[nodiscard]] const TutorialBoard& ForLanguage(int languageIndex);

} // namespace TutorialBoards
} // namespace Vorlex
