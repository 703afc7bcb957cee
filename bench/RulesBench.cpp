/*
 * Times the word rules in each language: parsing a dictionary into a word graph, and searching
 * boards for their words, once with that graph and once with words held by the board itself. The
 * benchmark's argument is the index of the language, and the files come from the resources
 * directory next to the executable's own. Both searches go through the same seeded boards, one
 * board for each iteration.
 */
#include "game/rules/Solver.h"
#include "game/rules/board/SeededGrid.h"
#include "game/rules/dictionary/LanguageFiles.h"
#include "game/rules/solver/GraphSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace Vorlex {
namespace {

using BoardConstants::Language;

constexpr std::size_t kBoards = 1000;

Bytes Resource(const std::string& path)
{
    return LanguageFiles::ReadFile(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../resources"
                                   / path);
}

WordGraph Dictionary(Language language)
{
    return LanguageFiles::ParseDictionary(Resource(LanguageFiles::DictionaryPath(language)));
}

Language LanguageOf(benchmark::State& state)
{
    const Language language = BoardConstants::LanguageForIndex(static_cast<int>(state.range(0)));
    state.SetLabel(std::string(BoardConstants::NameOf(language)));
    return language;
}

std::vector<Board> SeededBoards(Language language)
{
    const std::vector<std::int64_t> seeds = LanguageFiles::ParseSeeds(Resource(LanguageFiles::SeedsPath(language)));
    std::vector<Board> boards(kBoards);
    // Only the Grid part of a board is assigned, so its other members stay as constructed.
    // seeds.at throws if the file holds fewer seeds than kBoards.
    for (std::size_t index = 0; index < kBoards; ++index)
        static_cast<Grid&>(boards[index]) = SeededGrid(language, seeds.at(index));
    return boards;
}

/// Solves each board once, and reports the spread too: a slow board is a dropped frame.
template <typename Solve>
void MeasureSearches(benchmark::State& state, const std::vector<Board>& boards, Solve solve)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> microseconds;
    for ([[maybe_unused]] auto iteration : state) {
        const Clock::time_point start = Clock::now();
        // The number of times noted so far is also the index of the next board.
        benchmark::DoNotOptimize(solve(boards.at(microseconds.size())));
        microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::ranges::sort(microseconds);
    state.counters["median_us"] = microseconds[microseconds.size() / 2];
    // With 1000 sorted times this is index 990, so nine boards were slower or as slow; the median
    // above is index 500.
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
}

void LoadDictionary(benchmark::State& state)
{
    const Language language = LanguageOf(state);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(Dictionary(language));
}

void SolveWithDictionary(benchmark::State& state)
{
    const Language language = LanguageOf(state);
    const WordGraph dictionary = Dictionary(language);
    MeasureSearches(state, SeededBoards(language), [&](const Board& board) { return SolveGrid(board, dictionary); });
}

/// As a server's board is solved, collecting its prefixes included.
void SolveWithWordList(benchmark::State& state)
{
    const Language language = LanguageOf(state);
    const WordGraph dictionary = Dictionary(language);
    std::vector<Board> boards = SeededBoards(language);
    // Filled before the timing starts, so that the search has words to look for without the
    // dictionary.
    for (Board& board : boards) {
        for (const SolvedWord& found : SolveGrid(board, dictionary))
            board.words.insert(found.Word);
    }
    MeasureSearches(state, boards, [](const Board& board) { return Solver::FindAllWords(board); });
}

void EveryLanguage(benchmark::internal::Benchmark* benchmark)
{
    // DenseRange includes both of its ends, hence the last index and not the size.
    benchmark->DenseRange(0, BoardConstants::kLanguages.size() - 1)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(LoadDictionary)->Apply(EveryLanguage)->Iterations(50);
BENCHMARK(SolveWithDictionary)->Apply(EveryLanguage)->Iterations(kBoards);
BENCHMARK(SolveWithWordList)->Apply(EveryLanguage)->Iterations(kBoards);

} // namespace
} // namespace Vorlex
