#include "backend/core/Agenda.h"

#include "backend/core/World.h"

#include <iostream>

namespace Backend {

void LogFault(std::string_view what)
{
    // In one piece, so that lines of several threads never mix.
    std::cerr << "vorlex-backend: " + std::string(what) + '\n';
}

void Agenda::Book(World& world, std::string_view task, std::int64_t subject, Duration delay)
{
    world.db.Run("INSERT OR IGNORE INTO agenda VALUES (?, ?, ?)", {task, subject, ToMillis(world.now + delay)});
}

void Agenda::Define(std::string_view name, Task task)
{
    m_tasks.emplace(name, std::move(task));
}

void Agenda::CatchUp(World& world, Time now) const
{
    // An appointment of a damaged store may hold no task, or a subject of another type, which is then no subject of
    // ours; it is found by its row, so that it is struck out all the same.
    constexpr auto kNext =
        "SELECT ifnull(task, ''), subject, due, rowid FROM agenda WHERE due <= ? ORDER BY due LIMIT 1";
    for (std::vector<Database::Row> next; !(next = world.db.Run(kNext, {ToMillis(now)})).empty();) {
        const Database::Row& appointment = next.front();
        world.now = FromMillis(appointment.Number(2));
        Keep(world, appointment.Number(3), appointment.Text(0), appointment.Number(1));
    }
    world.now = now;
}

void Agenda::Keep(World& world, std::int64_t row, const std::string& task, std::int64_t subject) const
{
    const auto strikeOut = [&] { world.db.Run("DELETE FROM agenda WHERE rowid = ?", {row}); };
    try {
        Database::Transaction transaction(world.db);
        strikeOut();
        m_tasks.at(task)(world, subject);
        transaction.Commit();
    } catch (const std::exception& error) {
        // Left in place, it would stand before every request from now on.
        strikeOut();
        m_report("dropped the appointment " + task + ": " + error.what());
    }
}

} // namespace Backend
