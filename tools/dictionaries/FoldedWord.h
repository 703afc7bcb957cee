#pragma once

#include "game/rules/BoardConstants.h"

#include <array>
#include <cstdint>

namespace Vorlex::Dictionaries {

/// A word in the bytes of a graph, padded with zeros. Millions are held at once, hence no string.
using FoldedWord = std::array<std::uint8_t, BoardConstants::nbrOfTiles>;

} // namespace Vorlex::Dictionaries
