#pragma once

#include "game/rules/BoardConstants.h"
#include "game/rules/dictionary/WordGraph.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

/// The names and formats of the two resource files of a board language: its dictionary and its seed list.
namespace Vorlex::LanguageFiles {

/// Paths below the resource directory, such as "Dictionaries/da-2" and "Seeds/dk".
[[nodiscard]] std::string DictionaryPath(BoardConstants::Language language);
[[nodiscard]] std::string SeedsPath(BoardConstants::Language language);

/// Throws `std::runtime_error` when the file cannot be read.
[[nodiscard]] Bytes ReadFile(const std::filesystem::path& path);

/// Both throw `std::runtime_error` for a file that is shorter than its header says; the dictionary also for a graph
/// out of the order of a dictionary file, such as one with a cycle, which only a damaged file has.
[[nodiscard]] WordGraph ParseDictionary(Bytes file);
[[nodiscard]] std::vector<std::int64_t> ParseSeeds(std::span<const std::uint8_t> file);

/// Throws `std::invalid_argument` for a graph out of that order, such as one with a cycle, which no reader would take.
[[nodiscard]] Bytes WriteDictionary(const WordGraph& graph);
[[nodiscard]] Bytes WriteSeeds(std::span<const std::uint32_t> seeds);

} // namespace Vorlex::LanguageFiles
