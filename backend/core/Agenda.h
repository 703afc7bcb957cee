#pragma once

#include "backend/core/Time.h"
#include "backend/core/Types.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Backend {

/// Told of a fault of the backend's own: an exception that is no refusal of a request, out of a handler or an
/// appointment. The request is answered as an internal error, the appointment dropped, either way.
using FaultReport = std::function<void(std::string_view what)>;

/// The report of a running server: a line on the standard error.
void LogFault(std::string_view what);

/// What is to happen later. No timer runs: overdue appointments are kept before the next request is answered, each
/// at its own time, so that the outcome is the same however the clock has moved.
class Agenda {
public:
    using Task = std::function<void(World& world, std::int64_t subject)>;

    explicit Agenda(FaultReport report)
        : m_report(std::move(report))
    {
    }

    /// Has `task` done on `subject` (a game's id, say) after `delay`, unless that is booked already.
    static void Book(World& world, std::string_view task, std::int64_t subject, Duration delay);

    void Define(std::string_view name, Task task);

    /// Keeps all appointments up to `now` in order, each in its own transaction, and sets the world's time to `now`.
    void CatchUp(World& world, Time now) const;

private:
    void Keep(World& world, std::int64_t row, const std::string& task, std::int64_t subject) const;

    FaultReport m_report;
    std::map<std::string, Task> m_tasks;
};

} // namespace Backend
