#pragma once

#include "tools/dictionaries/SuffixRules.h"

#include <span>
#include <string>
#include <string_view>

namespace Vorlex::Dictionaries {

/// Streams the words of a spelling package. The format is "hunspell", for an affix file followed by its entries, or
/// the encoding of lists with one word a line: "utf-8", "iso-8859-1" or "iso-8859-7". Throws `std::runtime_error`
/// for any other, and for a file that cannot be read.
void ReadWords(std::string_view format, std::span<const std::string> files, const WordSink& sink);

} // namespace Vorlex::Dictionaries
