/*
 * Turns finished benchmark runs into a table of measured figures beside their limits, and into one
 * verdict. TargetReporter converts runs to figures while the console output goes on; PrintTargets
 * then wraps those figures in Runs and lets each entry of Targets() ask it for a value. Something
 * that was not measured travels through all of this as an empty Measure, never as zero, because a
 * zero would pass for a met limit.
 */
#include "bench/Targets.h"

#include <algorithm>
#include <functional>
#include <iomanip>
#include <optional>
#include <ostream>

namespace Bench {
namespace {

using Measure = std::optional<double>;

// Empty if the run has no such counter; a counter of zero is a real measurement.
Measure CounterOf(const Figure& figure, const std::string& counter)
{
    const auto found = figure.counters.find(counter);
    return found == figure.counters.end() ? Measure() : Measure(found->second);
}

/// The figures of the runs, looked up by benchmark name: "Name" stands for "Name" and every "Name/...".
class Runs {
public:
    explicit Runs(const std::vector<Figure>& figures)
        : m_figures(figures)
    {
    }

    /// The median over the repetitions of that benchmark.
    [[nodiscard]] Measure Milliseconds(const std::string& name) const
    {
        // A run always has a time, so this is empty only if no run matches the name.
        return Median(name, [](const Figure& figure) { return Measure(figure.milliseconds); });
    }

    [[nodiscard]] Measure Counter(const std::string& name, const std::string& counter) const
    {
        return Median(name, [&](const Figure& figure) { return CounterOf(figure, counter); });
    }

    /// The largest over benchmarks whose names begin with `prefix`, as over the languages of a word-rules benchmark.
    [[nodiscard]] Measure Largest(const std::string& prefix, const std::function<Measure(const Figure&)>& value) const
    {
        // Starts empty and not at zero, so that the first measured value is taken whatever it is.
        Measure largest;
        for (const Figure& figure : m_figures) {
            // The prefix is taken as it stands, with no slash added as in Median: "SolveWith"
            // covers SolveWithDictionary and SolveWithWordList alike.
            const Measure measured = figure.name.starts_with(prefix) ? value(figure) : std::nullopt;
            if (measured && (!largest || *measured > *largest))
                largest = measured;
        }
        return largest;
    }

private:
    [[nodiscard]] Measure Median(const std::string& name, const std::function<Measure(const Figure&)>& value) const
    {
        std::vector<double> values;
        for (const Figure& figure : m_figures) {
            // The slash keeps longer names apart: "GameOverTheWire" does not match
            // "GameOverTheWireBare", while "FlickTable/50" does match
            // "FlickTable/50/iterations:600", the form in which the library names a run with a
            // fixed iteration count.
            const bool matches = figure.name == name || figure.name.starts_with(name + "/");
            if (const Measure measured = matches ? value(figure) : std::nullopt)
                values.push_back(*measured);
        }
        // Without this, the index below would read from an empty vector.
        if (values.empty())
            return std::nullopt;
        std::ranges::sort(values);
        // For an even count this is the upper of the two middle values, not their mean: of four
        // values, the third smallest.
        return values[values.size() / 2];
    }

    // A reference, so the figures must outlive this object and anything that still asks it for a
    // value.
    const std::vector<Figure>& m_figures;
};

// Empty if either side was not measured or the denominator is not above zero, so no division by
// zero reaches the table.
Measure Ratio(Measure numerator, Measure denominator)
{
    return numerator && denominator && *denominator > 0 ? Measure(*numerator / *denominator) : std::nullopt;
}

/// A time, which a busy machine stretches, or an amount of memory or a count, which it does not.
enum class Kind { Time, Amount };

/// A figure must stay at or under its limit.
struct Target {
    const char* area;
    const char* figure;
    const char* unit;
    double limit;
    std::function<Measure(const Runs&)> measure;
    // Entries that name no kind are times, which Gate::Amounts prints but does not judge. A new
    // target of memory or of a count has to say Kind::Amount to be gated.
    Kind kind = Kind::Time;
};

// The entries are printed in this order. Each measure asks for benchmarks and counters by their
// text, so renaming a benchmark or a counter without changing it here leaves the target
// unmeasured.
std::vector<Target> Targets()
{
    // Static: the measures outlive this call.
    static constexpr char kSolves[] = "SolveWith";
    return {
        {"Start", "First frame, from the process's start", "ms", 500,
         [](const Runs& runs) { return runs.Milliseconds("GameWindow"); }},
        {"Start", "First frame, times the empty window's", "x", 4,
         [](const Runs& runs) { return Ratio(runs.Milliseconds("GameWindow"), runs.Milliseconds("EmptyWindow")); }},
        {"Start", "Memory at home", "MB", 150, [](const Runs& runs) { return runs.Counter("GameWindow", "megabytes"); },
         Kind::Amount},
        {"Start", "Memory at home, times the empty window's", "x", 2.5,
         [](const Runs& runs) {
             return Ratio(runs.Counter("GameWindow", "megabytes"), runs.Counter("EmptyWindow", "megabytes"));
         },
         Kind::Amount},
        {"Start", "A still home screen, share of a core", "%", 2,
         [](const Runs& runs) { return runs.Counter("GameWindow", "still_percent_of_core"); }},

        {"Word rules", "Full search, median, slowest language", "ms", 1,
         [](const Runs& runs) {
             // The slowest over both ways of searching as well as over the languages. The counter
             // is in microseconds and the limit in milliseconds: 850 becomes 0.85.
             const Measure us = runs.Largest(kSolves, [](const Figure& f) { return CounterOf(f, "median_us"); });
             return us ? Measure(*us / 1000) : us;
         }},
        {"Word rules", "Full search, 99th percentile, slowest language", "ms", 3,
         [](const Runs& runs) {
             const Measure us = runs.Largest(kSolves, [](const Figure& f) { return CounterOf(f, "p99_us"); });
             return us ? Measure(*us / 1000) : us;
         }},
        {"Word rules", "Loading a word graph, slowest language", "ms", 5,
         [](const Runs& runs) {
             return runs.Largest("LoadDictionary/", [](const Figure& f) { return Measure(f.milliseconds); });
         }},

        {"Connector", "A 20 KB game encoded and decoded, times the bare libraries", "x", 2,
         [](const Runs& runs) {
             return Ratio(runs.Milliseconds("GameOverTheWire"), runs.Milliseconds("GameOverTheWireBare"));
         }},
        {"Connector", "Queueing a request behind 500 persisted ones", "ms", 8,
         [](const Runs& runs) { return runs.Milliseconds("QueuePersistedRequest/500"); }},

        {"Game lists", "Reading the lists of 200 cached games", "ms", 1,
         [](const Runs& runs) { return runs.Milliseconds("ReadCachedGameLists/200"); }},
        {"Game lists", "800 games, times four times 200 (linear is 1)", "x", 1.25,
         [](const Runs& runs) {
             // If 200 games take 0.8 ms and 800 take 3.6 ms, the ratio is 3.6 / 3.2 = 1.125, which
             // is within the limit. The check before multiplying keeps an unmeasured time empty.
             const Measure fourTimes = runs.Milliseconds("ReadCachedGameLists/200");
             return Ratio(runs.Milliseconds("ReadCachedGameLists/800"),
                          fourTimes ? Measure(4 * *fourTimes) : fourTimes);
         }},

        {"Backend", "Creating a game with its three solved boards", "ms", 20,
         [](const Runs& runs) { return runs.Milliseconds("BackendCreateGame"); }},
        {"Backend", "Slowest other request, the test client's parsing included", "ms", 5,
         [](const Runs& runs) {
             // The prefix takes in every backend benchmark, so those with a target of their own or
             // a different kind of load are turned away here by name. An empty value makes Largest
             // pass over the run. A new benchmark whose name begins with "Backend" falls under
             // this limit unless it is added to the list.
             return runs.Largest("Backend", [](const Figure& f) {
                 const bool other = !f.name.starts_with("BackendCreateGame") && !f.name.starts_with("BackendAnswerText")
                     && !f.name.starts_with("BackendProcess") && !f.name.starts_with("BackendRequestBesideACrowd")
                     && !f.name.starts_with("BackendRequest/refreshWithEmptyCache");
                 return other ? Measure(f.milliseconds) : std::nullopt;
             });
         }},
        // The largest answer: 25 games, 112 KB of JSON. The test client's generic parser alone spends about 3 ms on it,
        // which the game's own client does not.
        {"Backend", "Refreshing 25 games into an empty cache, until the answer is held", "ms", 5,
         [](const Runs& runs) { return runs.Milliseconds("BackendAnswerText/refreshWithEmptyCache"); }},
        {"Backend", "Slowest request beside 200 silent and 40 trickling connections", "ms", 2000,
         [](const Runs& runs) { return runs.Counter("BackendRequestBesideACrowd", "slowest_ms"); }},
        {"Backend", "The backend's peak memory", "MB", 100,
         [](const Runs& runs) { return runs.Counter("BackendProcessMemory", "peak_megabytes"); }, Kind::Amount},

        {"Tables", "A frame of 10,000 rows flicked, times one of 50", "x", 1.2,
         [](const Runs& runs) {
             return Ratio(runs.Milliseconds("FlickTable/10000"), runs.Milliseconds("FlickTable/50"));
         }},
        {"Tables", "Rows built for 10,000 beyond those built for 50", "rows", 0,
         [](const Runs& runs) {
             // The limit of zero means that a longer table may not build a single cell more: 40
             // against 38 gives 2 and misses it. Building fewer gives a negative number, which
             // meets it.
             const Measure many = runs.Counter("FlickTable/10000", "cells_built");
             const Measure few = runs.Counter("FlickTable/50", "cells_built");
             return many && few ? Measure(*many - *few) : std::nullopt;
         },
         Kind::Amount},

        {"Round", "Game logic of a frame, 99th percentile", "ms", 1,
         [](const Runs& runs) { return runs.Counter("RoundOfFastTracing", "logic_p99_ms"); }},
        {"Round", "Whole frame, 99th percentile", "ms", 16,
         [](const Runs& runs) { return runs.Counter("RoundOfFastTracing", "frame_p99_ms"); }},
        {"Round", "Whole frame, 99th percentile, the drawing thread's own time alone", "ms", 16,
         [](const Runs& runs) { return runs.Counter("RoundOfFastTracing", "frame_cpu_p99_ms"); }},
        {"Round", "Longest frame, the round's end included", "ms", 50,
         [](const Runs& runs) { return runs.Counter("RoundOfFastTracing", "frame_max_ms"); }},
        // A count, but of frames that a busy machine can make late.
        {"Round", "Touched tiles not lit in the next frame", "tiles", 0,
         [](const Runs& runs) { return runs.Counter("RoundOfFastTracing", "late_tiles"); }},

        {"Memory", "Growth from the 5th to the 50th game", "%", 10,
         [](const Runs& runs) { return runs.Counter("MemoryOverGames", "growth_percent"); }, Kind::Amount},
    };
}

} // namespace

void TargetReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // With repetitions the library also reports aggregates such as the mean. They are skipped
        // because Median works from the single runs, and a failed run is skipped so that its
        // figures count as not measured.
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        // The adjusted time is for one iteration in the run's own unit, and the multiplier is how
        // many of that unit make a second. For 250 microseconds: 250 / 1e6 * 1e3 = 0.25 ms.
        Figure figure{.name = run.benchmark_name(),
                      .milliseconds =
                          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3};
        for (const auto& [name, counter] : run.counters)
            figure.counters[name] = counter.value;
        // Appended, so the figures of earlier calls are kept.
        m_figures.push_back(std::move(figure));
    }
    ConsoleReporter::ReportRuns(runs);
}

bool PrintTargets(const std::vector<Figure>& figures, std::ostream& out, Gate gate)
{
    const Runs runs(figures);
    // Stays true if nothing is printed: with no gate and no figures the answer is true.
    bool allMet = true;
    bool headed = false;
    for (const Target& target : Targets()) {
        // Without a gate every printed target counts towards the answer; with Gate::Amounts a time
        // is shown but cannot change it.
        const bool decides = gate == Gate::None || target.kind == Kind::Amount;
        // A required target is printed even when unmeasured, so that a benchmark that did not run
        // cannot slip through the gate.
        const bool required = gate == Gate::Amounts && target.kind == Kind::Amount;
        const Measure measured = target.measure(runs);
        if (!measured && !required)
            continue;
        // The heading waits for the first row, so that a run without any target prints no empty
        // table.
        if (!headed) {
            out << '\n'
                << std::left << std::setw(12) << "Area" << std::setw(68) << "Figure" << std::right << std::setw(10)
                << "Measured" << std::setw(10) << "Target"
                << "  Unit\n";
            headed = true;
        }
        // A value equal to the limit meets it, which the limits of zero depend on. An unmeasured
        // target is not met.
        const bool met = measured && *measured <= target.limit;
        // An unmeasured target gets this far only if it is required, and then it also decides, so
        // it turns the answer to false.
        allMet = allMet && (met || !decides);
        // A width holds for the next output only, so it is set anew for each column; the last one
        // here is for the number or the dash that follows. Alignment and precision stay set on the
        // stream.
        out << std::left << std::setw(12) << target.area << std::setw(68) << target.figure << std::right << std::fixed
            << std::setprecision(2) << std::setw(10);
        if (measured)
            out << *measured;
        else
            out << "-";
        out << std::setw(10) << target.limit << "  " << std::left << std::setw(6) << target.unit
            << (!measured     ? "  NOT MEASURED"
                    : met     ? ""
                    : decides ? "  NOT MET"
                              : "  NOT MET, not gated")
            << '\n';
    }
    if (gate == Gate::Amounts) {
        out << (allMet ? "\nEvery figure of memory and of a count is met.\n"
                       : "\nA figure of memory or of a count is not met, or was not measured.\n");
    }
    return allMet;
}

} // namespace Bench
