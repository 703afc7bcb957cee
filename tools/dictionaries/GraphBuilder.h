#pragma once

#include "game/rules/dictionary/WordGraph.h"
#include "tools/dictionaries/FoldedWord.h"

#include <span>
#include <vector>

namespace Vorlex::Dictionaries {

/// Brings words into the order that `BuildGraph` needs, each once.
void SortWords(std::vector<FoldedWord>& words);

/// The graph of the words, in which identical sibling lists are shared. Throws `std::length_error` when it needs more
/// nodes than a child index can name.
[[nodiscard]] WordGraph BuildGraph(std::span<const FoldedWord> sortedWords);

} // namespace Vorlex::Dictionaries
