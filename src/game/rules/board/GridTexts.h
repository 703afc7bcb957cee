#pragma once

#include "game/rules/board/Grid.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// A board as the game server sends it: one text per letter and one per bonus kind.

namespace Vorlex {

/// None unless there are sixteen letters, none of them empty. A bonus text that is missing or empty is a plain tile.
[[nodiscard]] std::optional<Grid> GridFromTexts(BoardConstants::Language language, std::span<const std::string> letters,
                                                std::span<const std::string> bonuses);

[[nodiscard]] std::vector<std::string> LetterTexts(const Grid& grid);
[[nodiscard]] std::vector<std::string> BonusTexts(const Grid& grid);

} // namespace Vorlex
