#include "server/backend/tables.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "protocol/names.h"
#include "server/backend/refusal.h"
#include "server/backend/secrets.h"

namespace server {
namespace {

namespace backend = protocol::backend;

constexpr std::size_t kMinSecretBytes = 32;

/// A name that shows nothing would stand on the boards as an empty line, and one with a character that draws nothing
/// as another player's name. The game takes such characters off the ends of what a player types, so a name that still
/// has them is refused rather than changed. A write without a name leaves the row's as it is, so rows that were given
/// one before this was checked keep it.
void CheckPlayerName(const Row& row) {
    const std::optional<std::string> name = backend::ValueOf<std::string>(row, "playername");
    if (!name) return;
    if (protocol::IsBlankName(*name)) throw Refusal("a player's name must show at least one character");
    if (protocol::HoldsInvisibleCharacter(*name)) {
        throw Refusal("a player's name must hold no invisible character and no space but a plain one inside");
    }
}

/// Each best of a player's row, followed by the car and the time that it was made with.
constexpr std::array<std::array<std::string_view, 3>, 3> kBests{{
    {"score", "useCar", "useTime"},
    {"onlineScore", "onlineUseCar", "onlineUseTime"},
    {"speedScore", "speedUseCar", "speedUseTime"},
}};

struct Best {
    std::string_view column;
    Row columns;  ///< The best, and its car and time where the row has them.
};

/// Takes the bests out of the row, each with its car and time.
std::vector<Best> TakeBests(Row& row) {
    std::vector<Best> bests;
    for (const auto& group : kBests) {
        if (!row.contains(group[0])) continue;
        Best& best = bests.emplace_back(Best{group[0], {}});
        for (const std::string_view column : group) {
            if (const auto found = row.find(column); found != row.end()) best.columns.insert(row.extract(found));
        }
    }
    return bests;
}

const Column& Indexed(const Table& table, const std::string& name, Column::Index use) {
    const Column& column = table.ColumnNamed(name);
    if (column.index != use) throw Refusal(fmt::format("{} cannot be queried that way by {}", table.name, name));
    return column;
}

std::vector<Column> Selection(const Table& table, const std::vector<std::string>& names) {
    std::vector<Column> columns = kBaseColumns;
    for (const std::string& name : names) {
        if (!name.empty()) columns.push_back(table.ColumnNamed(name));
    }
    return columns.size() > kBaseColumns.size() ? columns : table.AllColumns();
}

}  // namespace

std::vector<Row> Tables::Serve(const Request& request, const std::string& address) {
    using enum backend::Operation;
    const auto asks = [&](backend::Operation operation, const Table& table) {
        return request.operation == operation && request.table == table.name;
    };
    if (asks(Create, kPlayers)) return {CreatePlayer(request, address)};
    if (asks(Update, kPlayers)) return {UpdatePlayer(request)};
    if (asks(Get, kPlayers)) return {GetRow(kPlayers, request.rowId)};
    if (asks(Find, kPlayers)) return FindRows(kPlayers, request.query, Selection(kPlayers, request.query.select));
    if (asks(Get, kVersions)) return {GetRow(kVersions, request.rowId)};
    if (asks(Get, kCodes)) return {GetCode(request.rowId, address)};
    if (asks(Update, kCodes)) return {UseCode(request, address)};
    if (asks(Find, kUsers)) return FindRows(kUsers, request.query, {kUsers.ColumnNamed("username")});
    throw Refusal(fmt::format("not allowed on the table {}", request.table));
}

void Tables::AddCode(const std::string& code, int priceType, int amount) {
    if (code.empty()) throw Refusal("a code cannot be empty");
    const Row row{{"duihuanma", code}, {"priceType", priceType}, {"coinCount", amount}, {"isGet", false}};
    if (!database_.Insert(kCodes, code, row)) throw Refusal("that code exists already");
}

void Tables::SetVersion(const std::string& rowId, const std::string& version) {
    const Row row{{"version", version}};
    if (!database_.Insert(kVersions, rowId, row)) database_.Merge(kVersions, row, "objectId = ?", {rowId});
}

Row Tables::CreatePlayer(const Request& request, const std::string& address) {
    if (request.secret.size() < kMinSecretBytes) throw Refusal("a new row needs the installation's secret");
    CheckPlayerName(request.row);
    newPlayers_.Charge(address);
    return database_.Insert(kPlayers, NewRowId(), request.row, HashToken(request.secret)).value();
}

Row Tables::UpdatePlayer(const Request& request) {
    CheckPlayerName(request.row);
    Row others = request.row;
    const std::vector<Best> bests = TakeBests(others);
    // Nothing is written unless all of it can be.
    for (const Best& best : bests) {
        for (const auto& [column, value] : best.columns) kPlayers.ColumnNamed(column).Check(value);
    }
    const std::vector<Value> owner{request.rowId, HashToken(request.secret)};
    // The other columns and each best are written by statements of their own, and a kill between them would leave
    // a row that holds parts of two writes.
    Database::Transaction transaction(database_);
    std::optional<Row> updated = database_.Merge(kPlayers, others, "objectId = ? AND guard = ?", owner);
    if (!updated) {
        GetRow(kPlayers, request.rowId);
        throw Refusal(backend::kRowOfAnotherInstallation);
    }
    // A best below the row's leaves the row's, with its car and time, so that a write sent again late, or from an
    // older store, takes no place on the boards away.
    for (const Best& best : bests) {
        std::vector<Value> parameters = owner;
        parameters.push_back(best.columns.find(best.column)->second);
        const std::string notLower =
            fmt::format("objectId = ? AND guard = ? AND ({0} IS NULL OR {0} <= ?)", best.column);
        if (auto merged = database_.Merge(kPlayers, best.columns, notLower, parameters)) updated = merged;
    }
    transaction.Commit();
    return *updated;
}

Row Tables::GetCode(const std::string& code, const std::string& address) {
    codeGuesses_.Charge(address);
    Row row = GetRow(kCodes, code);
    codeGuesses_.Refund(address);
    return row;
}

Row Tables::UseCode(const Request& request, const std::string& address) {
    if (request.row != Row{{"isGet", true}}) throw Refusal("a code can only be marked as used");
    GetCode(request.rowId, address);
    // The code keeps the hash of the installation's secret, so that an installation whose answer was lost, by a
    // crash on either side, learns on asking again that the code is its own. Without a secret nobody can ask again.
    const std::string marker = request.secret.size() >= kMinSecretBytes ? HashToken(request.secret) : "";
    const auto marked =
        database_.Merge(kCodes, request.row, "objectId = ? AND isGet IS NOT 1", {request.rowId}, marker);
    if (marked) return *marked;
    const std::vector<Row> own =
        marker.empty()
            ? std::vector<Row>()
            : database_.Select(kCodes, kBaseColumns, "WHERE objectId = ? AND guard = ?", {request.rowId, marker});
    if (own.empty()) throw Refusal(backend::kCodeAlreadyUsed);
    return own.front();
}

Row Tables::GetRow(const Table& table, const std::string& rowId) {
    std::optional<Row> row = database_.Fetch(table, "objectId = ?", {rowId});
    if (!row) throw Refusal(backend::kObjectNotFound + rowId);
    return std::move(*row);
}

std::vector<Row> Tables::FindRows(const Table& table, const backend::Query& query, const std::vector<Column>& columns) {
    std::string clauses;
    std::vector<Value> parameters;
    if (query.where) {
        const Column& column = Indexed(table, query.where->column, Column::Index::Filter);
        column.Check(query.where->equals);
        clauses = fmt::format("WHERE {} = ? ", column.name);
        parameters.push_back(query.where->equals);
    }
    clauses += "ORDER BY ";
    if (!query.descendingBy.empty()) {
        clauses += fmt::format("{} DESC NULLS LAST, ", Indexed(table, query.descendingBy, Column::Index::Order).name);
    }
    parameters.emplace_back(std::clamp(query.limit, 0, backend::kMaxRows));
    return database_.Select(table, columns, clauses + "rowid LIMIT ?", parameters);
}

}  // namespace server
