#pragma once

#include "game/rules/BoardConstants.h"
#include "game/rules/dictionary/WordGraph.h"

#include <cstdint>
#include <vector>

namespace Vorlex::Dictionaries {

/// The lowest `count` seeds whose boards are worth playing: a random board may hold no word at all. Throws
/// `std::runtime_error` when the dictionary is so poor that hardly any board is.
[[nodiscard]] std::vector<std::uint32_t> SelectSeeds(BoardConstants::Language language, const WordGraph& dictionary,
                                                     std::size_t count);

} // namespace Vorlex::Dictionaries
