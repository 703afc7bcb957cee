#pragma once

#include "backend/core/Database.h"
#include "backend/core/Types.h"
#include "backend/core/World.h"

#include <nlohmann/json.hpp>

namespace Backend {

/// Where the records of a type are kept, and what becomes of one that cannot be read. It is set aside either way
/// (`DamagedRecords`); then a record that other players' requests read, such as an account, is repaired, and any other
/// is passed over, as if it were not there. Each record type that is loaded below declares its own, beside its reading.
struct Shelf {
    const char* table = nullptr;
    /// For a record that is repaired, an SQL expression over its row that gives the members which the row's columns
    /// repeat, as an object: they name the record, and are taken from there.
    const char* columns = nullptr;
};

template <typename Record>
inline constexpr Shelf kShelf{};

namespace Stored {

/// The record with the members that `columns` gives, each other member of `damaged` that can be read, and the
/// default of the rest.
template <typename Record>
[[nodiscard]] Record Repaired(const Json& damaged, const Json& columns)
{
    const Json defaults = Record();
    Json kept = defaults;
    kept.update(columns);
    for (const auto& [key, fallback] : defaults.items()) {
        if (!damaged.is_object() || !damaged.contains(key) || columns.contains(key))
            continue;
        kept[key] = damaged[key];
        try {
            (void)kept.template get<Record>();
        } catch (const Json::exception&) {
            kept[key] = fallback;
        }
    }
    return kept.template get<Record>();
}

/// The record that `document` holds, or its repair; none when it is passed over.
template <typename Record>
[[nodiscard]] std::optional<Record> Parse(World& world, const std::string& document)
{
    constexpr Shelf shelf = kShelf<Record>;
    static_assert(shelf.table, "the record's kShelf names its table");
    Json json;
    try {
        json = Json::parse(document);
        return json.template get<Record>();
    } catch (const Json::exception& error) {
        std::optional<Record> repaired;
        if constexpr (shelf.columns != nullptr) {
            // Both are the server's own names, never an input.
            const std::string sql = std::string("SELECT ") + shelf.columns + " FROM " + shelf.table + " WHERE doc = ?";
            repaired = Repaired<Record>(json, Json::parse(world.db.Text(sql.c_str(), {document}).value()));
        }
        world.damagedRecords.Note(world.db,
                                  {
                                      .table = shelf.table,
                                      .document = document,
                                      .reason = error.what(),
                                      .repaired = repaired ? std::optional(Json(*repaired).dump()) : std::nullopt,
                                  });
        return repaired;
    }
}

} // namespace Stored

/// The records whose JSON texts a statement selects, without those that are passed over.
template <typename Record>
[[nodiscard]] std::vector<Record> LoadAll(World& world, const char* sql, Database::Parameters parameters)
{
    std::vector<Record> records;
    for (const Database::Row& row : world.db.Run(sql, parameters)) {
        if (auto record = Stored::Parse<Record>(world, row.Text(0)))
            records.push_back(std::move(*record));
    }
    return records;
}

template <typename Record>
[[nodiscard]] std::optional<Record> LoadOne(World& world, const char* sql, Database::Parameters parameters)
{
    auto records = LoadAll<Record>(world, sql, parameters);
    return records.empty() ? std::nullopt : std::optional(std::move(records.front()));
}

} // namespace Backend
