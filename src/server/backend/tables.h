#pragma once

#include <string>
#include <vector>

#include "server/backend/database.h"
#include "server/backend/throttle.h"

namespace server {

/// What clients and the operator may do with the tables. Every call blocks on the database, and throws a Refusal for
/// whatever is not allowed.
class Tables {
public:
    using Request = protocol::backend::Request;

    explicit Tables(Database& database) : database_(database) {}

    /// A create, update, get or find from the client at that address.
    std::vector<Row> Serve(const Request& request, const std::string& address);

    /// Refuses a code that exists, so that a used one never becomes fresh again.
    void AddCode(const std::string& code, int priceType, int amount);

    void SetVersion(const std::string& rowId, const std::string& version);

private:
    Row CreatePlayer(const Request& request, const std::string& address);
    Row UpdatePlayer(const Request& request);
    Row GetCode(const std::string& code, const std::string& address);
    Row UseCode(const Request& request, const std::string& address);
    Row GetRow(const Table& table, const std::string& rowId);
    std::vector<Row> FindRows(const Table& table, const protocol::backend::Query& query,
                              const std::vector<Column>& columns);

    Database& database_;
    Throttle newPlayers_{{.perSecond = 0.1, .burst = 100}};
    Throttle codeGuesses_{{.perSecond = 1.0 / 60, .burst = 20}};
};

}  // namespace server
