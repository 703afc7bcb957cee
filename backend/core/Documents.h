#pragma once

#include "backend/core/Database.h"
#include "backend/core/Types.h"

#include <nlohmann/json.hpp>

namespace Backend {

/// The records whose JSON texts a statement selects.
template <typename Record>
[[nodiscard]] std::vector<Record> LoadAll(Database& db, const char* sql, Database::Parameters parameters)
{
    std::vector<Record> records;
    for (const Database::Row& row : db.Run(sql, parameters))
        records.push_back(Json::parse(row.Text(0)).get<Record>());
    return records;
}

template <typename Record>
[[nodiscard]] std::optional<Record> LoadOne(Database& db, const char* sql, Database::Parameters parameters)
{
    auto records = LoadAll<Record>(db, sql, parameters);
    return records.empty() ? std::nullopt : std::optional(std::move(records.front()));
}

} // namespace Backend
