#pragma once

#include "game/rules/BoardConstants.h"
#include "game/rules/dictionary/WordGraph.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Vorlex {

/// Loads the app's dictionary and seed lists, and holds the one dictionary in use. Main thread only.
class FileReader {
public:
    /// Stands in for a seed list that is unreadable or empty.
    static constexpr std::int64_t kFallbackSeed = 19088743;

    /// What the reader needs of the app. Any of them may be left empty.
    struct Services {
        /// The bytes of a resource such as "Seeds/en". Throws a `std::exception` when it cannot be had.
        std::function<Bytes(const std::string& path)> loadResource;
        /// The index of the board language that the player chose.
        std::function<int()> storedLanguage;
        std::function<void(const std::string& message)> log;
    };

    /// Also forgets the dictionary that was read.
    static void SetServices(Services services);

    /// English when the stored index names no language.
    [[nodiscard]] static BoardConstants::Language StoredLanguage();

    /// Reads the dictionary of the stored language. A failure is only logged.
    static void ReadDictionary();

    /// The dictionary of the board language; one without words when that is not the one that was last read.
    [[nodiscard]] static const WordGraph& dawg();

    /// The seeds of the board language, or `kFallbackSeed` alone when they cannot be read.
    [[nodiscard]] static std::vector<std::int64_t> ReadSeeds();

    [[nodiscard]] static std::int64_t ReadLong(std::span<const std::uint8_t, 4> bytes) { return ReadBigEndian(bytes); }
};

} // namespace Vorlex
