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

// Those of the stored board language.
[[nodiscard]] const TutorialBoard& Current();
[[nodiscard]] inline std::span<const char16_t> letters()
{
    return Current().grid.tiles;
}
[[nodiscard]] inline std::span<const int> points()
{
    return Current().grid.points;
}
[[nodiscard]] inline std::span<const char16_t> bonuses()
{
    return Current().grid.bonus;
}
[[nodiscard]] inline std::string_view firstWord()
{
    return Current().firstWord;
}
[[nodiscard]] inline std::string_view secondWord()
{
    return Current().secondWord;
}
[[nodiscard]] inline TilePath firstWordIDs()
{
    return Current().firstWordIDs;
}
[[nodiscard]] inline TilePath secondWordIDs()
{
    return Current().secondWordIDs;
}

} // namespace TutorialBoards
} // namespace Vorlex
