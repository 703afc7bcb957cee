#include "backend/core/DamagedRecords.h"

#include "backend/core/Agenda.h"
#include "backend/core/Database.h"

#include <algorithm>
#include <cstring>

namespace Backend {
namespace {

/// Where the record is kept: its table, and the column beside the record that holds it if it is not the record.
std::string PlaceOf(const DamagedRecords::Found& found)
{
    return std::strcmp(found.column, "doc") == 0 ? found.table : std::string(found.table) + '.' + found.column;
}

} // namespace

void DamagedRecords::Note(Database& db, Found found)
{
    const auto same = [&](const Found& noted) {
        return PlaceOf(noted) == PlaceOf(found) && noted.row == found.row && noted.document == found.document;
    };
    if (std::ranges::any_of(m_noted, same)
        || db.Number("SELECT 1 FROM damaged_records WHERE table_name = ? AND row_id = ? AND doc = ?",
                     {PlaceOf(found), found.row, found.document}))
        return;
    m_noted.push_back(std::move(found));
}

void DamagedRecords::SetAside(Database& db, Time now)
{
    std::vector<Found> noted;
    noted.swap(m_noted);
    if (noted.empty())
        return;

    Database::Transaction transaction(db);
    for (const Found& record : noted) {
        const std::string place = PlaceOf(record);
        db.Run("INSERT INTO damaged_records VALUES (?, ?, ?, ?, ?)",
               {place, record.row, record.document, record.reason, ToMillis(now)});
        // The table and the column are the server's own names, never an input.
        if (record.repaired)
            db.Run(("UPDATE " + std::string(record.table) + " SET " + record.column + " = ? WHERE rowid = ? AND "
                    + record.column + " = ?")
                       .c_str(),
                   {*record.repaired, record.row, record.document});
        LogFault("set aside the record " + std::to_string(record.row) + " of " + place + ", which cannot be read ("
                 + record.reason + ")" + (record.repaired ? "; the members that could be read are kept" : ""));
    }
    transaction.Commit();
}

} // namespace Backend
