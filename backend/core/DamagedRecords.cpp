/*
 * Handles unreadable records in two steps: while a request reads, a record is only looked up and
 * kept in memory, and later all that were kept are written, with their repairs, in one
 * transaction. That second step begins its own transaction, and SQLite does not nest them, so none
 * may be open on the connection by then.
 */
#include "backend/core/DamagedRecords.h"

#include "backend/core/Agenda.h"
#include "backend/core/Database.h"

#include <algorithm>

namespace Backend {

void DamagedRecords::Note(Database& db, Found found)
{
    const auto same = [&](const Noted& noted) {
        return noted.found.table == found.table && noted.found.document == found.document;
    };
    // The list catches a record met again before it is written, the table one that was set aside
    // earlier.
    if (std::ranges::any_of(m_noted, same)
        || db.Number("SELECT 1 FROM damaged_records WHERE table_name = ? AND doc = ?", {found.table, found.document}))
        return;
    // The table is one of the server's own names, never an input. The record is found by its text, which is read
    // only this once.
    const std::string table = found.table;
    if (const auto row = db.Number(("SELECT rowid FROM " + table + " WHERE doc = ?").c_str(), {found.document}))
        m_noted.push_back({std::move(found), *row});
}

void DamagedRecords::SetAside(Database& db, Time now)
{
    std::vector<Noted> noted;
    // Emptied before the writes: if the transaction fails, these records are forgotten here, but
    // as their rows are rolled back too, the next read notes them again.
    noted.swap(m_noted);
    if (noted.empty())
        return;

    Database::Transaction transaction(db);
    for (const auto& [record, row] : noted) {
        const std::string table = record.table;
        db.Run("INSERT INTO damaged_records VALUES (?, ?, ?, ?, ?)",
               {table, row, record.document, record.reason, ToMillis(now)});
        if (record.repaired)
            db.Run(("UPDATE " + table + " SET doc = ? WHERE rowid = ? AND doc = ?").c_str(),
                   {*record.repaired, row, record.document});
        LogFault("set aside the record " + std::to_string(row) + " of " + table + ", which cannot be read ("
                 + record.reason + ")" + (record.repaired ? "; the members that could be read are kept" : ""));
    }
    transaction.Commit();
}

} // namespace Backend
