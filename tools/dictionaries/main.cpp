/*
 * Command line tool that builds the dictionary and the seeds file of one language. Generate
 * collects and sorts the folded words, builds a graph from them, searches it for seeds and writes
 * both results. Errors travel as exceptions up to main, which prints them and returns a failure
 * code, so that a calling build can stop.
 */
#include "game/rules/dictionary/LanguageFiles.h"
#include "tools/dictionaries/GraphBuilder.h"
#include "tools/dictionaries/LetterFolding.h"
#include "tools/dictionaries/SeedSelection.h"
#include "tools/dictionaries/WordSources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

using namespace Vorlex;
using namespace Vorlex::Dictionaries;
using BoardConstants::Language;

constexpr std::size_t kSeedsPerLanguage = 2000;
// Language, dictionary file, seeds file and format, in that order; the word lists follow.
constexpr int kFixedArguments = 4;

Language LanguageNamed(const std::string& name)
{
    const auto found = std::ranges::find(BoardConstants::kLanguages, name, BoardConstants::NameOf);
    if (found == BoardConstants::kLanguages.end())
        throw std::runtime_error("Unknown language: " + name);
    return *found;
}

std::vector<FoldedWord> CollectWords(Language language, std::string_view format, std::span<const std::string> files)
{
    const LetterFolding folding(language);
    std::vector<FoldedWord> words;
    ReadWords(format, files, [&](std::string_view word) {
        // Words for which Fold gives no value are dropped.
        if (const std::optional<FoldedWord> folded = folding.Fold(word))
            words.push_back(*folded);
    });
    SortWords(words);
    return words;
}

/// Through a second name, so that an interrupted build leaves no half file that looks up to date.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
{
    // A bare file name has an empty parent path, so the path is made absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    const std::string unfinished = path.string() + ".new";
    std::ofstream file(unfinished, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing comes before the check because buffered bytes may fail only when they are flushed.
    // An error throws here, before the rename, and so leaves the earlier file in place.
    file.close();
    if (!file)
        throw std::runtime_error("Cannot write " + unfinished);
    std::filesystem::rename(unfinished, path);
}

void Generate(std::span<const std::string> arguments)
{
    const Language language = LanguageNamed(arguments[0]);
    const std::vector<FoldedWord> words = CollectWords(language, arguments[3], arguments.subspan(kFixedArguments));
    const WordGraph graph = BuildGraph(words);
    // Refuses a graph with a cycle before the search for seeds would walk it without end.
    const Bytes dictionary = LanguageFiles::WriteDictionary(graph);
    const std::vector<std::uint32_t> seeds = SelectSeeds(language, graph, kSeedsPerLanguage);

    // The dictionary bytes and the seeds are both ready by now, so a bad word list or a failed
    // search leaves the earlier files untouched.
    WriteFile(arguments[1], dictionary);
    WriteFile(arguments[2], LanguageFiles::WriteSeeds(seeds));
    std::cout << "-- " << arguments[0] << ": " << words.size() << " words in " << graph.NodeCount() << " nodes\n";
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Equality is refused too, as at least one word list must follow the fixed arguments. Generate
    // relies on this when it indexes them.
    if (arguments.size() <= kFixedArguments) {
        std::cerr << "usage: vorlex-make-dictionary LANGUAGE DICTIONARY_FILE SEEDS_FILE FORMAT WORD_LIST...\n";
        return EXIT_FAILURE;
    }
    try {
        Generate(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "vorlex-make-dictionary: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
