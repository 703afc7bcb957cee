// A dictionary file, as the app reads it and as a search of a board walks it. The board holds the letters of the
// file's first sixteen nodes, so that the search finds something to walk. The same file is read as a seed list too.

#include "game/rules/Encoding.h"
#include "game/rules/board/GridTexts.h"
#include "game/rules/dictionary/LanguageFiles.h"
#include "game/rules/solver/GraphSearch.h"
#include "tests/fuzz/Fuzz.h"

#include <stdexcept>

namespace {

using namespace Vorlex;

constexpr std::size_t kFirstNode = 8;

std::vector<std::string> LettersOf(const Bytes& file)
{
    std::vector<std::string> letters(BoardConstants::nbrOfTiles);
    for (std::size_t tile = 0; tile < letters.size(); ++tile) {
        const std::size_t offset = kFirstNode + tile * WordGraph::kNodeSize;
        Encoding::AppendUtf8(letters[tile], offset < file.size() ? file[offset] : 'A');
    }
    return letters;
}

void Solve(const Bytes& file)
{
    const WordGraph graph = LanguageFiles::ParseDictionary(file);
    const std::optional<Grid> grid = GridFromTexts(BoardConstants::Language::English, LettersOf(file), {});
    if (!grid)
        Fuzz::Fail("the board has no sixteen letters");
    for (const SolvedWord& found : SolveGrid(*grid, graph)) {
        // The search invents no word, and each path spells its word.
        const auto latin1 = Encoding::ToLatin1(found.Word);
        if (!latin1 || !graph.ContainsWord(*latin1)
            || grid->GetWordWithoutSpecialCharacters(found.Sequence) != found.Word)
            Fuzz::Fail("the search found a word that the graph lacks, or a path that spells another");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes file(data, data + size);
    // The app's reader turns any failure into a log line and keeps the dictionary that it had.
    Fuzz::Refusing<std::runtime_error>([&] { Solve(file); });
    Fuzz::Refusing<std::runtime_error>([&] { std::ignore = LanguageFiles::ParseSeeds(file); });
    return 0;
}
