/*
 * Maps a board language to its resource paths, and converts between file bytes and a word graph or
 * a seed list. Both parsers take their count from ReadCount, which holds it against the bytes that
 * follow the header, and both writers begin with Header, so reading and writing share one layout.
 * A graph is checked for file order in both directions, after parsing and before writing.
 */
#include "game/rules/dictionary/LanguageFiles.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace Vorlex::LanguageFiles {
namespace {

using NameTable = std::array<const char*, BoardConstants::kLanguages.size()>;

// The value of the language is the index, so the order of the entries matters. The tables differ
// for some languages, such as da-2 and dk, and cannot share one list.
constexpr NameTable dictionaries{"en", "no", "nl-2", "da-2", "se-2", "de", "es", "fr", "br", "it", "ru", "tr", "el"};
constexpr NameTable seedsDictionaries{"en", "no", "nl", "dk", "se", "de", "es", "fr", "br", "it", "ru", "tr", "el"};

// Each header ends with a count: of the node array's bytes, or of the seeds. What precedes it is not read.
constexpr std::size_t kFieldSize = 4;
constexpr std::size_t kDictionaryHeaderSize = 8;
constexpr std::size_t kSeedsHeaderSize = 12;

/// The count at the end of a header, checked against the rest of the file.
std::size_t ReadCount(std::span<const std::uint8_t> file, std::size_t headerSize, std::size_t itemSize)
{
    if (file.size() < headerSize)
        throw std::runtime_error("The file is shorter than its header.");
    const std::size_t count = ReadBigEndian(file.first(headerSize).last<kFieldSize>());
    // Dividing the rest of the file avoids the overflow that multiplying the count could bring.
    // For seeds, a file of 22 bytes allows a count of 2 at most: (22 - 12) / 4, rounded down.
    if (count > (file.size() - headerSize) / itemSize)
        throw std::runtime_error("The file is shorter than its header says.");
    return count;
}

Bytes Header(std::size_t headerSize, std::size_t count)
{
    // The bytes before the count are zeros: 4 for a dictionary, 8 for seeds.
    Bytes header(headerSize - kFieldSize);
    AppendBigEndian(header, static_cast<std::uint32_t>(count));
    return header;
}

} // namespace

std::string DictionaryPath(BoardConstants::Language language)
{
    return std::string("Dictionaries/") + dictionaries.at(static_cast<std::size_t>(language));
}

std::string SeedsPath(BoardConstants::Language language)
{
    return std::string("Seeds/") + seedsDictionaries.at(static_cast<std::size_t>(language));
}

Bytes ReadFile(const std::filesystem::path& path)
{
    Bytes bytes(std::filesystem::file_size(path));
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        throw std::runtime_error("Cannot read " + path.string());
    return bytes;
}

WordGraph ParseDictionary(Bytes file)
{
    const std::size_t length = ReadCount(file, kDictionaryHeaderSize, 1);
    file.erase(file.begin(), file.begin() + kDictionaryHeaderSize);
    // This can only shrink the array, since ReadCount has bounded the length; bytes after the
    // counted ones are dropped.
    file.resize(length);
    WordGraph graph(std::move(file));
    if (!graph.IsInFileOrder())
        throw std::runtime_error("The graph is out of order, and may have a cycle.");
    return graph;
}

std::vector<std::int64_t> ParseSeeds(std::span<const std::uint8_t> file)
{
    std::vector<std::int64_t> seeds(ReadCount(file, kSeedsHeaderSize, kFieldSize));
    // The fields are unsigned, so a seed read here is never negative.
    for (std::size_t index = 0; index < seeds.size(); ++index)
        seeds[index] = ReadBigEndian(file.subspan(kSeedsHeaderSize + index * kFieldSize).first<kFieldSize>());
    return seeds;
}

Bytes WriteDictionary(const WordGraph& graph)
{
    if (!graph.IsInFileOrder())
        throw std::invalid_argument("The graph is out of order, and may have a cycle.");
    Bytes file = Header(kDictionaryHeaderSize, graph.Nodes().size());
    file.insert(file.end(), graph.Nodes().begin(), graph.Nodes().end());
    return file;
}

Bytes WriteSeeds(std::span<const std::uint32_t> seeds)
{
    Bytes file = Header(kSeedsHeaderSize, seeds.size());
    for (const std::uint32_t seed : seeds)
        AppendBigEndian(file, seed);
    return file;
}

} // namespace Vorlex::LanguageFiles
