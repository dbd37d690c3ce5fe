#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Tables and accounts. The client sends requests; the server answers each exactly once, in the order they came.
namespace protocol::backend {

inline constexpr char kPath[] = "/backend";

inline constexpr char kPlayersTable[] = "MyGameTable";
inline constexpr char kVersionTable[] = "version";
inline constexpr char kCodesTable[] = "Duihuanma";
inline constexpr char kUsersTable[] = "_User";

/// The row of kVersionTable that the server's operator writes unless told another.
inline constexpr char kVersionRowId[] = "latest01";

/// Followed by the row id.
inline constexpr char kObjectNotFound[] = "object not found for ";
/// An update of a row by anybody but the installation that created it.
inline constexpr char kRowOfAnotherInstallation[] = "the row belongs to another installation";
inline constexpr char kCodeAlreadyUsed[] = "the code has already been used";
inline constexpr char kAccountsNeedTls[] = "accounts need a secure connection";

inline constexpr std::size_t kMaxRequestBytes = 4096;
inline constexpr std::size_t kMaxUnanswered = 32;  ///< Requests on one connection.
inline constexpr int kMaxRows = 200;               ///< In one answer.

using Value = std::variant<int, bool, std::string>;

/// Values by column name. A column without a value is absent.
using Row = std::map<std::string, Value, std::less<>>;

/// None when the column is absent or holds another type.
template <class T>
std::optional<T> ValueOf(const Row& row, std::string_view column) {
    const auto found = row.find(column);
    if (found == row.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
}

struct Query {
    struct Filter {
        std::string column;
        Value equals;
    };

    std::optional<Filter> where;
    std::string descendingBy;  ///< Rows that lack this column come last; equal rows come oldest first.
    int limit = kMaxRows;
    std::vector<std::string> select;  ///< Empty names are ignored; without any name all columns come.
};

enum class Operation { Create, Update, Get, Find, SignUp, Login, ResetPassword };

constexpr bool IsAccountCall(Operation operation) {
    return operation == Operation::SignUp || operation == Operation::Login || operation == Operation::ResetPassword;
}

struct Request {
    std::uint32_t id = 0;
    Operation operation = Operation::Get;
    std::string table;
    std::string rowId;
    Row row;  ///< What is written; for account calls "username", "password" and "email".
    Query query;
    std::string secret;  ///< With writes: proves that they come from the installation that created the row.
};

struct Response {
    std::uint32_t id = 0;
    std::optional<std::string> error;
    std::vector<Row> rows;  ///< A write answers with one row that holds its id and times.
};

std::string Encode(const Request& request);
std::string Encode(const Response& response);

/// None for anything that Encode cannot have written.
std::optional<Request> DecodeRequest(std::string_view bytes);
std::optional<Response> DecodeResponse(std::string_view bytes);

}  // namespace protocol::backend
