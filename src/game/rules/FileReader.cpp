/*
 * Fetches dictionaries and seed lists through callbacks from the app and keeps the last parsed
 * dictionary in process-wide state. SetServices has to come before the reads, which otherwise take
 * their failure path. A std::exception from loading or parsing becomes a log line, and callers
 * then work with what is left: the earlier dictionary, an empty graph or one fixed seed.
 */
#include "game/rules/FileReader.h"

#include "game/rules/Board.h"
#include "game/rules/dictionary/LanguageFiles.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace Vorlex {
namespace {

struct LoadedDictionary {
    BoardConstants::Language language;
    WordGraph graph;
};

FileReader::Services s_services;
std::optional<LoadedDictionary> s_dictionary;

void Log(const std::string& message)
{
    if (s_services.log)
        s_services.log(message);
}

Bytes Load(const std::string& path)
{
    if (!s_services.loadResource)
        throw std::runtime_error("There is no resource loader for " + path);
    return s_services.loadResource(path);
}

} // namespace

void FileReader::SetServices(Services services)
{
    s_services = std::move(services);
    s_dictionary.reset();
}

BoardConstants::Language FileReader::StoredLanguage()
{
    return BoardConstants::LanguageForIndex(s_services.storedLanguage ? s_services.storedLanguage() : 0);
}

void FileReader::ReadDictionary()
{
    try {
        const BoardConstants::Language language = StoredLanguage();
        WordGraph graph = LanguageFiles::ParseDictionary(Load(LanguageFiles::DictionaryPath(language)));
        // Assigned only once loading and parsing have succeeded, so a failure leaves the earlier
        // dictionary in place.
        s_dictionary = LoadedDictionary{language, std::move(graph)};
        Log("dawg is read");
    } catch (const std::exception& error) {
        Log(std::string("Error reading dictionary ") + error.what());
    }
}

const WordGraph& FileReader::dawg()
{
    static const WordGraph noWords;
    // Compared on each call, because Board::language can change after the read. The next
    // successful ReadDictionary replaces the graph behind this reference, and SetServices destroys
    // it.
    return s_dictionary && s_dictionary->language == Board::language ? s_dictionary->graph : noWords;
}

std::vector<std::int64_t> FileReader::ReadSeeds()
{
    try {
        return LanguageFiles::ParseSeeds(Load(LanguageFiles::SeedsPath(Board::language)));
    } catch (const std::exception& error) {
        Log(std::string("Error reading seeds. ") + error.what());
        return {kFallbackSeed};
    }
}

} // namespace Vorlex
