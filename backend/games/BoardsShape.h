#pragma once

#include <string_view>

namespace Backend {

/// Whether a stored text of a game's boards is as this server writes them: a compact array of boards, each an object of
/// `board`, `bonus` and `words` in that order, each an array of texts. Such a text can be read, and is checked in a
/// fraction of the time that reading it takes, for the lists of games that pass the boards on as they are stored. One
/// that is not may still be readable, and must be read to tell.
[[nodiscard]] bool IsBoardsShaped(std::string_view text);

} // namespace Backend
