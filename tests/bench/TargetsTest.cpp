/*
 * Checks PrintTargets, which writes a table of benchmark figures against their targets and returns
 * whether they pass. Each gate case starts from a set of figures that meets every target, spoils
 * it in one way, and compares both the verdict and a piece of the table. With Gate::Amounts,
 * amounts that are missed or missing fail and times are only shown. The last test calls it without
 * a gate, where a missed time fails as well and benchmarks that did not run are left out.
 */
#include "bench/Targets.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <sstream>

namespace Bench {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The figures of the benchmarks that the gate needs, every one of them met, as a run names them.
std::vector<Figure> MetFigures()
{
    // The order matters in one place: the "no games" case drops the last entry, which has to be
    // MemoryOverGames.
    return {
        {"EmptyWindow/iterations:2/manual_time", 45, {{"megabytes", 49}, {"still_percent_of_core", 0.01}}},
        {"GameWindow/iterations:2/manual_time", 70, {{"megabytes", 110}, {"still_percent_of_core", 0.5}}},
        {"BackendProcessMemory/iterations:1/real_time", 1400, {{"peak_megabytes", 15}}},
        {"FlickTable/50/iterations:600", 0.86, {{"cells_built", 13}}},
        {"FlickTable/10000/iterations:600", 0.92, {{"cells_built", 13}}},
        {"MemoryOverGames/iterations:1", 49000, {{"growth_percent", 0.9}}},
    };
}

// Finds a figure by the start of its name, so that callers can leave out suffixes such as
// "/iterations:2/manual_time". The first match wins: "FlickTable/10000" has to be spelled out, as
// "FlickTable" alone would give the row for 50. A match must exist, because the result is
// dereferenced unchecked, and the reference holds only until the vector is changed in size.
Figure& Named(std::vector<Figure>& figures, const std::string& prefix)
{
    return *std::ranges::find_if(figures, [&](const Figure& figure) { return figure.name.starts_with(prefix); });
}

// One way to spoil the figures: `what` also becomes the test's name, `passes` is the expected
// verdict, and `shows` is text that the table must contain.
struct GateCase {
    const char* what;
    std::function<void(std::vector<Figure>&)> change;
    bool passes;
    const char* shows;
};

class TargetGate : public testing::TestWithParam<GateCase> { };

// The change works on a fresh copy of the met figures, so the cases cannot affect one another.
TEST_P(TargetGate, FailsOnAMemoryOrCountFigureThatIsNotMetOrNotMeasured)
{
    std::vector<Figure> figures = MetFigures();
    GetParam().change(figures);
    std::ostringstream table;
    EXPECT_EQ(PrintTargets(figures, table, Gate::Amounts), GetParam().passes) << table.str();
    EXPECT_THAT(table.str(), HasSubstr(GetParam().shows));
}

INSTANTIATE_TEST_SUITE_P(
    Figures, TargetGate,
    testing::Values(
        GateCase{"all met", [](auto&) {}, true, "Every figure of memory and of a count is met."},
        // 140 MB is under the 150 of the home target, but more than 2.5 times the empty window's 49.
        GateCase{"home times the empty window",
                 [](auto& figures) { Named(figures, "GameWindow").counters["megabytes"] = 140; }, false, "NOT MET"},
        GateCase{"home",
                 [](auto& figures) {
                     // The empty window is raised too, so that only the fixed limit is broken: 2.5
                     // times 70 is 175, which 160 stays under, but 160 is over 150.
                     Named(figures, "EmptyWindow").counters["megabytes"] = 70;
                     Named(figures, "GameWindow").counters["megabytes"] = 160;
                 },
                 false, "NOT MET"},
        GateCase{"backend", [](auto& figures) { Named(figures, "BackendProcess").counters["peak_megabytes"] = 101; },
                 false, "NOT MET"},
        GateCase{"rows", [](auto& figures) { Named(figures, "FlickTable/10000").counters["cells_built"] = 14; }, false,
                 "NOT MET"},
        GateCase{"growth", [](auto& figures) { Named(figures, "MemoryOverGames").counters["growth_percent"] = 11; },
                 false, "NOT MET"},
        // A benchmark that failed leaves no figure.
        GateCase{"no empty window",
                 [](auto& figures) {
                     // Takes out the whole figure and not just its counter, as a benchmark that
                     // did not finish would.
                     std::erase_if(figures,
                                   [](const Figure& figure) { return figure.name.starts_with("EmptyWindow"); });
                 },
                 false, "NOT MEASURED"},
        GateCase{"no games", [](auto& figures) { figures.pop_back(); }, false, "NOT MEASURED"},
        // Times are shown, and left to a quiet machine.
        GateCase{"slow first frame", [](auto& figures) { Named(figures, "GameWindow").milliseconds = 900; }, true,
                 "NOT MET, not gated"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique: "no empty window" becomes "no_empty_window".
        std::string name = info.param.what;
        std::ranges::replace(name, ' ', '_');
        return name;
    });

TEST(Targets, WithoutTheGateEveryTargetShownCountsAndOnlyThoseThatRan)
{
    std::vector<Figure> figures = MetFigures();
    std::ostringstream table;
    EXPECT_TRUE(PrintTargets(figures, table));
    // All figures of the gate are present, so this is about the remaining targets: one whose
    // benchmark did not run, such as the full search, gets no row at all.
    EXPECT_THAT(table.str(), Not(HasSubstr("NOT MEASURED")));
    EXPECT_THAT(table.str(), Not(HasSubstr("Full search")));

    // One benchmark feeds two rows, its median and its 99th percentile, each from a counter of its
    // own.
    figures.push_back({"SolveWithDictionary/3/iterations:1000", 0.1, {{"median_us", 110}, {"p99_us", 250}}});
    // Empties the stream, so that the checks below see only the second table.
    table.str("");
    EXPECT_TRUE(PrintTargets(figures, table));
    EXPECT_THAT(table.str(), HasSubstr("Full search, median, slowest language"));
    EXPECT_THAT(table.str(), HasSubstr("Full search, 99th percentile, slowest language"));

    // The same 900 ms passes under Gate::Amounts in the "slow first frame" case; without the gate
    // it decides the verdict.
    Named(figures, "GameWindow").milliseconds = 900;
    EXPECT_FALSE(PrintTargets(figures, table));
}

} // namespace
} // namespace Bench
