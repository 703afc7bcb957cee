#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Backend {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One SQLite file. Statements are literals and every value is bound, so no input can become SQL. Besides SQLite's own
/// functions, `caseless(text)` gives the key under which user names are the same (`Vorlex::UserNames::CaselessKey`),
/// and `lookalike(text, text)` tells whether one name would pass for the other (`Vorlex::UserNames::AreLookAlikes`).
/// Both are worked out as a statement reads the names, so names stored before them need nothing.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    /// One row of a result.
    struct Row {
        std::vector<std::variant<std::int64_t, std::string>> columns;

        [[nodiscard]] std::int64_t Number(std::size_t column) const { return get<std::int64_t>(columns.at(column)); }
        [[nodiscard]] const std::string& Text(std::size_t column) const { return get<std::string>(columns.at(column)); }
    };

    /// Rolls back unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();

    private:
        Database& m_database;
    };

    /// Opens or creates the file, checks it and runs the `schema` script. Throws `DatabaseError`, as all here do.
    Database(const std::filesystem::path& file, const char* schema);

    std::vector<Row> Run(const char* sql, Parameters parameters = {});

    /// The first column of the first row; none without a row.
    [[nodiscard]] std::optional<std::int64_t> Number(const char* sql, Parameters parameters = {});
    [[nodiscard]] std::optional<std::string> Text(const char* sql, Parameters parameters = {});

private:
    /// Compiled once, on first use, and kept: a request runs a few dozen of them.
    sqlite3_stmt* Prepared(const char* sql);
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> m_statements;
};

} // namespace Backend
