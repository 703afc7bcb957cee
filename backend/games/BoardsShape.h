#pragma once

#include <string_view>

namespace Backend {

/// Whether a stored text of a game's boards has the shape that reading them takes: an array of boards, each an object
/// whose `board`, `bonus` and `words` are arrays of texts. It streams past without building them, which takes a
/// fraction of the time that reading them does, for the lists of games that pass the boards on as they are stored.
[[nodiscard]] bool IsBoardsShaped(std::string_view text);

} // namespace Backend
