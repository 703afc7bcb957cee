/*
 * Gives the rules tests a world of their own: helpers that build boards and word graphs from short
 * texts, and a fixture whose RulesScope takes files, language and log from plain members. A test
 * changes those members and calls the rules, which read them through the scope's callbacks at that
 * moment.
 */
#pragma once

#include "game/rules/Board.h"
#include "game/rules/Encoding.h"
#include "game/rules/RulesScope.h"
#include "game/rules/dictionary/LanguageFiles.h"
#include "tools/dictionaries/GraphBuilder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace Vorlex {

using BoardConstants::Language;

/// One text per character, as a server sends letters and bonus kinds.
inline std::vector<std::string> Texts(std::u16string_view characters)
{
    std::vector<std::string> texts;
    for (const char16_t character : characters)
        Encoding::AppendUtf8(texts.emplace_back(), character);
    return texts;
}

// GenerateBoard returns true on refusal, hence EXPECT_FALSE. On success it also makes the given
// language the shared Board::language, which callers rely on.
inline Board ServerBoard(Language language, std::u16string_view letters, std::u16string_view bonuses = {},
                         const std::vector<std::string>& words = {})
{
    Board board;
    EXPECT_FALSE(board.GenerateBoard(static_cast<int>(language), Texts(bonuses), Texts(letters), words));
    return board;
}

/// The graph of some words in dictionary form.
inline WordGraph GraphOf(const std::vector<std::string>& words)
{
    std::vector<Dictionaries::FoldedWord> folded;
    for (const std::string& word : words)
        std::ranges::copy(Encoding::ToLatin1(word).value(), folded.emplace_back().begin());
    // The graph is built from sorted words, so this has to come first, in whatever order a test
    // lists them.
    Dictionaries::SortWords(folded);
    return Dictionaries::BuildGraph(folded);
}

/// A file that the build generated.
inline Bytes ShippedFile(const std::string& path)
{
    // The path starts from the running program, so it does not depend on the working directory.
    return LanguageFiles::ReadFile(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../resources"
                                   / path);
}

inline WordGraph ShippedDictionary(Language language)
{
    return LanguageFiles::ParseDictionary(ShippedFile(LanguageFiles::DictionaryPath(language)));
}

/// The rules, connected to resources that the test makes up.
class RulesFixture : public testing::Test {
protected:
    void UseDictionary(Language language, const WordGraph& graph)
    {
        resources[LanguageFiles::DictionaryPath(language)] = LanguageFiles::WriteDictionary(graph);
        // Both languages are set before the read: the stored one chooses the file, and lookups
        // accept only a dictionary of the board's language.
        storedLanguage = Board::language = language;
        FileReader::ReadDictionary();
    }

    std::map<std::string, Bytes> resources;
    Language storedLanguage = Language::English;
    std::vector<std::string> log;
    // Declared last because its callbacks use the members above: it is created after them and
    // destroyed before them. A path missing from resources makes at() throw, which stands for an
    // unreadable file.
    RulesScope scope{{
        .loadResource = [this](const std::string& path) { return resources.at(path); },
        .storedLanguage = [this] { return static_cast<int>(storedLanguage); },
        .log = [this](const std::string& message) { log.push_back(message); },
    }};
};

} // namespace Vorlex
