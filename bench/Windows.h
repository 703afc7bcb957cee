#pragma once

#include <QStringList>

#include <optional>

namespace Bench {

/// The window benchmarks start this program again, to measure a process from its very start. For such a command line
/// this opens the window, reports on the standard output and gives the exit status; for any other, none.
[[nodiscard]] std::optional<int> RunAsWindowProcess(const QStringList& arguments);

} // namespace Bench
