#pragma once

#include <benchmark/benchmark.h>

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace Bench {

/// What one benchmark run measured: its real time for one iteration and its counters.
struct Figure {
    std::string name;
    double milliseconds = 0;
    std::map<std::string, double> counters;
};

/// Shows the runs on the console as usual, and keeps their figures for the table of targets.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    [[nodiscard]] const std::vector<Figure>& Figures() const { return m_figures; }

private:
    std::vector<Figure> m_figures;
};

/// Which targets decide what PrintTargets gives.
enum class Gate {
    /// Every target printed.
    None,
    /// The targets of an amount, of memory or of a count, which unlike a time do not change with a busy machine: each
    /// must have been measured, and be met.
    Amounts,
};

/// Prints each speed and memory target of the game beside the figure that these runs measured for it. A target whose
/// benchmarks did not run (a filter left them out, or they failed) is left out, unless the gate needs it. Gives whether
/// every target that the gate looks at is met.
bool PrintTargets(const std::vector<Figure>& figures, std::ostream& out, Gate gate = Gate::None);

} // namespace Bench
