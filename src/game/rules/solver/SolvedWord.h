#pragma once

#include <string>
#include <vector>

namespace Vorlex {

/// A word of a board with its best path.
struct SolvedWord {
    std::vector<int> Sequence;
    std::string Word; ///< Dictionary form, in UTF-8.
    int TotalScore = 0;

    bool operator==(const SolvedWord&) const = default;
};

} // namespace Vorlex
