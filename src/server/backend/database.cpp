/*
 * Turns table descriptions and rows into SQL and runs it on one SQLite connection. Insert, Merge,
 * Fetch and Select each build a statement and hand it to Run, which binds the values, steps
 * through the results and reads them back as rows. A recursive mutex guards the connection: Run
 * takes it for one statement, a Transaction for its whole life, so a thread can call Run inside
 * its own transaction while other threads wait. Column names written from a row come from the
 * schema, and values are bound, not spliced into the text.
 */
#include "server/backend/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sys/stat.h>

namespace server {
namespace {

/// How long to wait for another process, such as an operator's command, to finish its write.
constexpr int kBusyMilliseconds = 5000;

// Runs after the tables exist, since the indexes need _User. Usernames that differ only in case
// count as different, while emails that differ only in ASCII case collide. With userId as the
// primary key, a user has at most one pending reset.
constexpr char kAccountExtras[] = R"(
    CREATE UNIQUE INDEX IF NOT EXISTS unique_username ON _User (username);
    CREATE UNIQUE INDEX IF NOT EXISTS unique_email ON _User (email COLLATE NOCASE);
    CREATE TABLE IF NOT EXISTS PasswordReset (
        userId TEXT PRIMARY KEY, tokenHash TEXT NOT NULL UNIQUE, requestedAt TEXT NOT NULL);
)";

// A column "score" with an index adds ", score INTEGER" to the table and an index named after
// table and column. Booleans are stored as INTEGER too. A table that already exists is left as it
// is, so a column added to the schema does not reach an older file.
std::string Definition(const Table& table) {
    std::string columns;
    std::string indexes;
    for (const Column& column : table.columns) {
        columns += fmt::format(", {} {}", column.name, column.type == Column::Type::Text ? "TEXT" : "INTEGER");
        if (column.index == Column::Index::None) continue;
        indexes += fmt::format("CREATE INDEX IF NOT EXISTS {0}_{1} ON {0} ({1} DESC);", table.name, column.name);
    }
    return fmt::format(
        "CREATE TABLE IF NOT EXISTS {} (objectId TEXT PRIMARY KEY NOT NULL, createdAt TEXT DEFAULT CURRENT_TIMESTAMP, "
        "updatedAt TEXT DEFAULT CURRENT_TIMESTAMP, guard TEXT{}); {}",
        table.name, columns, indexes);
}

std::string NamesOf(const std::vector<Column>& columns) {
    std::string names;
    for (const Column& column : columns) names.append(names.empty() ? "" : ", ").append(column.name);
    return names;
}

/// Adds a value that the table takes to the parameters, and returns the table's own name for its column.
std::string_view Bind(const Table& table, const Row::value_type& entry, std::vector<Value>& parameters) {
    // Throws a Refusal for a name outside the table's own columns, which also keeps callers from
    // setting objectId, the timestamps or the guard through a row.
    const Column& column = table.ColumnNamed(entry.first);
    column.Check(entry.second);
    parameters.push_back(entry.second);
    return column.name;
}

Row ReadRow(const SQLite::Statement& statement, const std::vector<Column>& columns) {
    Row row;
    int position = 0;
    for (const Column& column : columns) {
        // The position moves on even when the cell is NULL, so later columns stay aligned. A NULL
        // leaves its key out of the row.
        const SQLite::Column cell = statement.getColumn(position++);
        if (cell.isNull()) continue;
        switch (column.type) {
            case Column::Type::Integer: row.emplace(column.name, cell.getInt()); break;
            case Column::Type::Boolean: row.emplace(column.name, cell.getInt() != 0); break;
            case Column::Type::Text: row.emplace(column.name, cell.getString()); break;
        }
    }
    return row;
}

std::optional<Row> First(std::vector<Row> rows) {
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

}  // namespace

Database::Database(const std::string& file) try {
    // Makes an empty file unless there is one. Opening and closing it instead would drop this process's locks on it.
    if (file != ":memory:") mknod(file.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0);
    connection_ =
        std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
    connection_->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; BEGIN IMMEDIATE");
    for (const Table* table : {&kPlayers, &kVersions, &kCodes, &kUsers}) connection_->exec(Definition(*table));
    connection_->exec(kAccountExtras);
    connection_->exec("COMMIT");
} catch (const SQLite::Exception& error) {
    throw std::runtime_error(fmt::format("cannot use the database {}: {}", file, error.what()));
}

// Defined here because the header only declares SQLite::Database, and unique_ptr needs the
// complete type to delete it.
Database::~Database() = default;

// Takes the write lock at once, so that a statement midway never waits for another process's write only to fail.
Database::Transaction::Transaction(Database& database) : database_(database), lock_(database.mutex_) {
    // The mutex is already held here. SQLite does not nest BEGIN, so a thread must not open a
    // second Transaction inside its first.
    database_.connection_->exec("BEGIN IMMEDIATE");
}

// The rollback runs before lock_ is released, so no other thread can slip a statement into the
// dying transaction.
Database::Transaction::~Transaction() {
    if (!open_) return;
    try {
        database_.connection_->exec("ROLLBACK");
    } catch (const SQLite::Exception&) {
        // SQLite has rolled it back already, as it does after some errors.
    }
}

void Database::Transaction::Commit() {
    database_.connection_->exec("COMMIT");
    // Reached only if COMMIT did not throw; otherwise the destructor still rolls back.
    open_ = false;
}

std::vector<Row> Database::Run(const std::string& sql, const std::vector<Value>& parameters,
                               const std::vector<Column>& yields) {
    const std::lock_guard lock(mutex_);
    SQLite::Statement statement(*connection_, sql);
    // Parameters count from 1 in SQLite, hence the increment before each bind.
    int position = 0;
    for (const Value& value : parameters)
        std::visit([&](const auto& held) { statement.bind(++position, held); }, value);
    std::vector<Row> rows;
    while (statement.executeStep()) rows.push_back(ReadRow(statement, yields));
    return rows;
}

// A conflict makes the statement yield no row instead of an error, which First turns into an empty
// result.
std::optional<Row> Database::Insert(const Table& table, const std::string& id, const Row& row,
                                    const std::string& guard) {
    std::vector<Value> values{id, guard};
    std::string names = "objectId, guard";
    std::string places = "?, ?";
    for (const auto& entry : row) {
        names.append(", ").append(Bind(table, entry, values));
        places += ", ?";
    }
    return First(Run(fmt::format("INSERT INTO {} ({}) VALUES ({}) ON CONFLICT DO NOTHING RETURNING {}", table.name,
                                 names, places, NamesOf(kBaseColumns)),
                     values, kBaseColumns));
}

std::optional<Row> Database::Merge(const Table& table, const Row& row, std::string_view condition,
                                   std::vector<Value> parameters, const std::optional<std::string>& guard) {
    std::vector<Value> values;
    std::string changes = "updatedAt = CURRENT_TIMESTAMP";
    for (const auto& entry : row) changes += fmt::format(", {} = ?", Bind(table, entry, values));
    if (guard) {
        changes += ", guard = ?";
        values.emplace_back(*guard);
    }
    // Values must follow the order of the question marks: columns, guard, then condition. Setting
    // money to 5 with a guard where "objectId = ?" binds 5, the guard, the id. Every matching row
    // is changed, but only the first is returned.
    values.insert(values.end(), parameters.begin(), parameters.end());
    return First(Run(
        fmt::format("UPDATE {} SET {} WHERE {} RETURNING {}", table.name, changes, condition, NamesOf(kBaseColumns)),
        values, kBaseColumns));
}

std::optional<Row> Database::Fetch(const Table& table, std::string_view condition,
                                   const std::vector<Value>& parameters) {
    return First(Select(table, table.AllColumns(), fmt::format("WHERE {} LIMIT 1", condition), parameters));
}

// The clauses go into the statement as they stand, so outside values belong in the parameters. The
// same column list names the SELECT and reads its cells, which keeps the two in step.
std::vector<Row> Database::Select(const Table& table, const std::vector<Column>& columns, std::string_view clauses,
                                  const std::vector<Value>& parameters) {
    return Run(fmt::format("SELECT {} FROM {} {}", NamesOf(columns), table.name, clauses), parameters, columns);
}

}  // namespace server
