#pragma once

#include "backend/core/Time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Backend {

class Database;

/// The records of the store that could not be read as they stand. Each is set aside once: kept in
/// `damaged_records` with its table, its row, the reason and the time, and logged. One that is passed over stays as
/// it is in its table, and is passed over whenever it is read again; one that was repaired takes its repaired form.
class DamagedRecords {
public:
    struct Found {
        const char* table;
        std::string document;
        std::string reason;
        std::optional<std::string> repaired; ///< What is to stand in its place, if anything.
    };

    /// A record that has just been read from `db` and cannot be, unless it has been set aside already. Once for each
    /// record, however often a request reads it.
    void Note(Database& db, Found found);

    /// Sets aside what has been noted since the last time, in a transaction of its own, so that a request that fails
    /// sets it aside all the same. A repaired record takes the place of the damaged one unless that has been written
    /// over since.
    void SetAside(Database& db, Time now);

private:
    struct Noted {
        Found found;
        std::int64_t row;
    };

    std::vector<Noted> m_noted;
};

} // namespace Backend
