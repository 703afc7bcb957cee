/*
 * Runs SQL over one SQLite connection: a statement is compiled or taken from those kept, its
 * values are bound in order, its rows are copied out, and it is rewound for its next use. As the
 * connection is shared, a transaction covers every statement run through this object until it
 * ends. Opening checks the file, then applies the settings and registers the two name functions
 * before the schema script runs.
 */
#include "backend/core/Database.h"

#include "game/rules/UserNames.h"

#include <sqlite3.h>

namespace Backend {
namespace {

// A commit to the write-ahead log survives the death of the process without waiting for the disk.
constexpr auto kSettings = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;";

int Bind(sqlite3_stmt* statement, int index, std::int64_t number)
{
    return sqlite3_bind_int64(statement, index, number);
}

// The null destructor is SQLITE_STATIC: SQLite keeps the pointer and copies nothing, so the text
// must outlive the stepping. It does, since the caller of `Run` holds it for the whole call and
// `Rewind` drops the binding at the end.
int Bind(sqlite3_stmt* statement, int index, std::string_view text)
{
    // An empty view may hold a null pointer, which would bind NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement)
{
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Whatever is not text is read as an integer, so a NULL becomes 0 and cannot be told from
        // a stored 0.
        if (sqlite3_column_type(statement, column) != SQLITE_TEXT) {
            row.columns.emplace_back(std::int64_t{sqlite3_column_int64(statement, column)});
            continue;
        }
        // Copied because SQLite's pointer lasts only until the next step. The size is asked for
        // after the text, so that it counts the bytes of the UTF-8 form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.columns.emplace_back(std::string(text, sqlite3_column_bytes(statement, column)));
    }
    return row;
}

/// `caseless(text)`: the key under which user names match without regard to case, in every script of the game.
void Caseless(sqlite3_context* context, int /*count*/, sqlite3_value** values)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    std::string key = Vorlex::UserNames::CaselessKey({text, static_cast<std::size_t>(sqlite3_value_bytes(values[0]))});
    // SQLITE_TRANSIENT makes SQLite take a copy, as `key` is gone once this function returns.
    sqlite3_result_text64(context, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

/// `lookalike(text, text)`: whether one user name would pass for the other.
void LookAlike(sqlite3_context* context, int /*count*/, sqlite3_value** values)
{
    const auto* one = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const auto* other = reinterpret_cast<const char*>(sqlite3_value_text(values[1]));
    if (!one || !other) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(
        context,
        Vorlex::UserNames::AreLookAlikes({one, static_cast<std::size_t>(sqlite3_value_bytes(values[0]))},
                                         {other, static_cast<std::size_t>(sqlite3_value_bytes(values[1]))}));
}

/// Leaves a kept statement as if it were new, however its last use ended.
struct Rewind {
    sqlite3_stmt* statement;
    ~Rewind()
    {
        // A statement that an error or an exception stopped midway would refuse new bindings until
        // it is reset. Clearing them drops the pointers into the last caller's texts.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

} // namespace

// Transactions do not nest: a second BEGIN fails and throws from here, so no destructor runs for
// it and the outer transaction stays open.
Database::Transaction::Transaction(Database& database)
    : m_database(database)
{
    m_database.Run("BEGIN");
}

Database::Transaction::~Transaction()
{
    sqlite3* connection = m_database.m_connection.get();
    // Autocommit is off exactly while a transaction is open, so nothing happens after a successful
    // commit or when SQLite has already rolled back by itself. The result is ignored, as a
    // destructor must not throw.
    if (sqlite3_get_autocommit(connection) == 0)
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit()
{
    m_database.Run("COMMIT");
}

Database::Database(const std::filesystem::path& file, const char* schema)
    : m_connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that the message can be read from it and it is closed when the constructor throws.
    m_connection.reset(connection);
    try {
        Check(opened);
        if (Text("PRAGMA quick_check") != "ok")
            throw DatabaseError("it is damaged");
        Check(sqlite3_exec(connection, kSettings, nullptr, nullptr, nullptr));
        // Such functions belong to the connection, not to the file, so each opening registers
        // them; a statement that names one cannot be compiled before that.
        Check(sqlite3_create_function_v2(connection, "caseless", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                         Caseless, nullptr, nullptr, nullptr));
        Check(sqlite3_create_function_v2(connection, "lookalike", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                         LookAlike, nullptr, nullptr, nullptr));
        Check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr));
    } catch (const DatabaseError& error) {
        throw DatabaseError("cannot use the database " + file.string() + ": " + error.what());
    }
}

std::vector<Database::Row> Database::Run(const char* sql, Parameters parameters)
{
    sqlite3_stmt* statement = Prepared(sql);
    // Stands before the binding, so that a value that cannot be bound also leaves the statement
    // rewound.
    const Rewind rewind{statement};

    int index = 0;
    for (const auto& parameter : parameters)
        Check(std::visit([&](auto value) { return Bind(statement, ++index, value); }, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(ReadRow(statement));
    // The loop ends with SQLITE_DONE or an error; on an error the rows read so far are dropped.
    Check(result);
    return rows;
}

std::optional<std::int64_t> Database::Number(const char* sql, Parameters parameters)
{
    // A NULL in the first column gives 0 rather than none, because `ReadRow` has made it a number.
    const auto rows = Run(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(rows.front().Number(0));
}

std::optional<std::string> Database::Text(const char* sql, Parameters parameters)
{
    const auto rows = Run(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(rows.front().Text(0));
}

// Statements are found by the characters of the SQL, not by its address. One that failed to
// compile leaves an empty entry, which is compiled again on the next use. The map is declared
// after the connection and so destroyed before it, as `sqlite3_close` refuses while statements
// remain.
sqlite3_stmt* Database::Prepared(const char* sql)
{
    auto& kept = m_statements.try_emplace(sql, nullptr, sqlite3_finalize).first->second;
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        const int prepared =
            sqlite3_prepare_v3(m_connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        kept.reset(statement);
        Check(prepared);
    }
    return kept.get();
}

// The message is that of the connection's latest call, so a result has to be checked before
// another call is made.
void Database::Check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw DatabaseError(sqlite3_errmsg(m_connection.get()));
}

} // namespace Backend
