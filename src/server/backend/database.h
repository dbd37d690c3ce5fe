#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/backend/schema.h"

namespace SQLite {
class Database;
}

namespace server {

/// The SQLite file. Any thread may call it; each call is one statement, and a write is on disk when it returns,
/// unless a Transaction of the calling thread holds it. Besides its columns every row has a hidden `guard`: the hash
/// of whatever gives the right to it.
class Database {
public:
    /// Holds the connection for the calling thread, so that the statements that it runs in the meantime are written
    /// together on Commit, or not at all when it ends without one, as when a refusal is thrown midway.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        /// Returns once the writes are on disk.
        void Commit();

    private:
        Database& database_;
        std::unique_lock<std::recursive_mutex> lock_;
        bool open_ = true;
    };

    /// Makes the file, readable by its owner alone, and the tables if they are not there.
    explicit Database(const std::string& file);
    ~Database();

    /// Runs a statement with its parameters bound, and returns the given columns of the rows that it yields.
    std::vector<Row> Run(const std::string& sql, const std::vector<Value>& parameters,
                         const std::vector<Column>& yields = {});

    /// Answers with the base columns; none when the id, or another value that must be unique, is taken.
    std::optional<Row> Insert(const Table& table, const std::string& id, const Row& row, const std::string& guard = {});

    /// Writes the row's columns, and the guard if one is given, where the condition holds, and answers with the base
    /// columns; none when it holds nowhere.
    std::optional<Row> Merge(const Table& table, const Row& row, std::string_view condition,
                             std::vector<Value> parameters, const std::optional<std::string>& guard = {});

    /// The first row for which the condition holds, with all its columns but the guard.
    std::optional<Row> Fetch(const Table& table, std::string_view condition, const std::vector<Value>& parameters);

    /// The given columns of the rows that the clauses after FROM pick.
    std::vector<Row> Select(const Table& table, const std::vector<Column>& columns, std::string_view clauses,
                            const std::vector<Value>& parameters);

private:
    std::recursive_mutex mutex_;
    std::unique_ptr<SQLite::Database> connection_;
};

}  // namespace server
