#include "backend/core/DamagedRecords.h"

#include "backend/core/Agenda.h"
#include "backend/core/Database.h"

#include <algorithm>

namespace Backend {

void DamagedRecords::Note(Found found)
{
    const auto same = [&](const Found& noted) {
        return noted.table == found.table && noted.document == found.document;
    };
    if (std::ranges::none_of(m_found, same))
        m_found.push_back(std::move(found));
}

void DamagedRecords::SetAside(Database& db, Time now)
{
    std::vector<Found> found;
    found.swap(m_found);
    if (found.empty())
        return;

    Database::Transaction transaction(db);
    for (const Found& record : found) {
        if (db.Number("SELECT 1 FROM damaged_records WHERE table_name = ? AND doc = ?",
                      {record.table, record.document}))
            continue;
        // The table is one of the server's own names, never an input.
        const std::string table = record.table;
        const auto row = db.Number(("SELECT rowid FROM " + table + " WHERE doc = ?").c_str(), {record.document});
        if (!row)
            continue;
        db.Run("INSERT INTO damaged_records VALUES (?, ?, ?, ?, ?)",
               {table, *row, record.document, record.reason, ToMillis(now)});
        if (record.repaired)
            db.Run(("UPDATE " + table + " SET doc = ? WHERE rowid = ?").c_str(), {*record.repaired, *row});
        LogFault("set aside the record " + std::to_string(*row) + " of " + table + ", which cannot be read ("
                 + record.reason + ")" + (record.repaired ? "; the members that could be read are kept" : ""));
    }
    transaction.Commit();
}

} // namespace Backend
