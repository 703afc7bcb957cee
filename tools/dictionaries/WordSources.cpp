/*
 * Reads word lists line by line and passes each word on to the caller's sink in UTF-8. ReadWords
 * picks the conversion by the name of the format; for hunspell the first file supplies the rules
 * and the others the entries to expand. The sink may get a view of a temporary string, so it must
 * copy what it keeps.
 */
#include "tools/dictionaries/WordSources.h"

#include "game/rules/Encoding.h"

#include <fstream>
#include <stdexcept>

namespace Vorlex::Dictionaries {
namespace {

std::ifstream Open(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("Cannot read " + path);
    // A read error then throws instead of passing for the end of the file. Failbit stays out,
    // since std::getline sets it at every normal end.
    file.exceptions(std::ios::badbit);
    return file;
}

void ReadLines(std::span<const std::string> paths, const WordSink& sink)
{
    for (const std::string& path : paths) {
        std::ifstream file = Open(path);
        // For an empty line find_last_not_of gives npos, and npos + 1 wraps to 0, so the sink gets
        // an empty view.
        for (std::string line; std::getline(file, line);)
            sink(std::string_view(line).substr(0, line.find_last_not_of('\r') + 1));
    }
}

/// The letters of ISO-8859-7 are in Unicode's order.
std::string FromGreek(std::string_view bytes)
{
    constexpr unsigned char kFirstLetter = 0xB6;
    // The distance is 0x386 - 0xB6 = 0x2D0, so the byte 0xE1 becomes 0x3B1, a small alpha.
    constexpr char16_t kDistance = u'Ά' - kFirstLetter;
    std::string text;
    for (const unsigned char byte : bytes)
        Encoding::AppendUtf8(text, byte < kFirstLetter ? byte : byte + kDistance);
    return text;
}

void ReadHunspell(std::span<const std::string> files, const WordSink& sink)
{
    // Needs at least one file, which ReadWords checks.
    std::ifstream affixFile = Open(files.front());
    const SuffixRules rules(affixFile);
    ReadLines(files.subspan(1), [&](std::string_view entry) { rules.Expand(entry, sink); });
}

} // namespace

void ReadWords(std::string_view format, std::span<const std::string> files, const WordSink& sink)
{
    if (format == "utf-8")
        ReadLines(files, sink);
    else if (format == "iso-8859-1")
        ReadLines(files, [&](std::string_view line) { sink(Encoding::FromLatin1(line)); });
    else if (format == "iso-8859-7")
        ReadLines(files, [&](std::string_view line) { sink(FromGreek(line)); });
    else if (format == "hunspell" && !files.empty())
        ReadHunspell(files, sink);
    else
        throw std::runtime_error("Unknown word list format: " + std::string(format));
}

} // namespace Vorlex::Dictionaries
