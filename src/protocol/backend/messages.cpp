/*
 * Turns backend requests and responses into packed JSON arrays and back. Fields travel by
 * position, without names, so the order in each Encode or ToJson must match the order in the
 * ReadTuple call for the same type. Decoding has two stages: Unpack works on the raw bytes under
 * the given limits, then Reader checks types and ranges field by field. One mismatch discards the
 * whole message.
 */
#include "protocol/backend/messages.h"

#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "protocol/wire.h"

namespace protocol::backend {
namespace {

using nlohmann::json;

// The deepest request nests three containers: the request, its query, and the filter or the select
// list in that.
constexpr WireLimits kRequestLimits{.bytes = kMaxRequestBytes, .depth = 3, .values = 128};
// Also three deep: the response, its list of rows, and a row. The values come to 6400, which is 32
// for each of 200 rows.
constexpr WireLimits kResponseLimits{.bytes = 512 * 1024, .depth = 3, .values = kMaxRows * 32};

json ToJson(const Value& value) {
    return std::visit([](const auto& held) { return json(held); }, value);
}

json ToJson(const Row& row) {
    json object = json::object();
    for (const auto& [column, value] : row) object[column] = ToJson(value);
    return object;
}

json ToJson(const Query& query) {
    // A missing filter is written as null, so the other parts of the query keep their places.
    const json where = query.where ? json::array({query.where->column, ToJson(query.where->equals)}) : json();
    return json::array({where, query.descendingBy, query.limit, query.select});
}

/// Each Read fills its target and says whether the value had exactly that type and range.
struct Reader {
    template <class... Fields>
    static bool ReadTuple(const json& from, Fields&... fields) {
        std::size_t index = 0;
        // The size is compared first, so the index stays in bounds. The fold runs left to right
        // and stops at the first field that fails.
        return from.is_array() && from.size() == sizeof...(fields) && (Read(from[index++], fields) && ...);
    }

    template <class Integer, std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
    static bool Read(const json& from, Integer& to) {
        if (!from.is_number_integer()) return false;
        // Compared as a double so that nothing wraps before the check: for a std::uint8_t, 300 is
        // refused instead of turning into 44.
        const auto value = from.get<double>();
        if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max()) return false;
        to = static_cast<Integer>(value);
        return true;
    }

    static bool Read(const json& from, std::string& to) {
        if (from.is_string()) from.get_to(to);
        return from.is_string();
    }

    static bool Read(const json& from, Value& to) {
        if (from.is_string()) return Read(from, to.emplace<std::string>());
        // Null, floats, arrays and objects come this way too, and the integer Read refuses them.
        if (!from.is_boolean()) return Read(from, to.emplace<int>());
        to = from.get<bool>();
        return true;
    }

    static bool Read(const json& from, Operation& to) {
        std::uint8_t number = 0;
        if (!Read(from, number)) return false;
        to = static_cast<Operation>(number);
        // The operations run from 0 to 6, so a 7 fits the byte but is refused here.
        return to <= Operation::ResetPassword;
    }

    static bool Read(const json& from, Row& to) {
        if (!from.is_object()) return false;
        for (const auto& entry : from.items()) {
            if (!Read(entry.value(), to[entry.key()])) return false;
        }
        return true;
    }

    template <class T>
    static bool Read(const json& from, std::vector<T>& to) {
        if (!from.is_array()) return false;
        for (const json& item : from) {
            if (!Read(item, to.emplace_back())) return false;
        }
        return true;
    }

    template <class T>
    static bool Read(const json& from, std::optional<T>& to) {
        // A null leaves the target as it was, so it must start out empty, as it does in a fresh
        // message.
        return from.is_null() || Read(from, *(to = T{}));
    }

    static bool Read(const json& from, Query::Filter& to) { return ReadTuple(from, to.column, to.equals); }

    static bool Read(const json& from, Query& to) {
        return ReadTuple(from, to.where, to.descendingBy, to.limit, to.select);
    }

    static bool Read(const json& from, Request& to) {
        return ReadTuple(from, to.id, to.operation, to.table, to.rowId, to.row, to.query, to.secret);
    }

    static bool Read(const json& from, Response& to) { return ReadTuple(from, to.id, to.error, to.rows); }
};

template <class Message>
std::optional<Message> Decode(std::string_view bytes, const WireLimits& limits) {
    const std::optional<json> value = Unpack(bytes, limits);
    Message message;
    // A failed Read can leave the message partly filled, so it is dropped whole.
    if (!value || !Reader::Read(*value, message)) return std::nullopt;
    return message;
}

}  // namespace

std::string Encode(const Request& request) {
    // The operation is written as its number, so reordering the enum changes the wire.
    return Pack(json::array({request.id, request.operation, request.table, request.rowId, ToJson(request.row),
                             ToJson(request.query), request.secret}));
}

std::string Encode(const Response& response) {
    json rows = json::array();
    for (const Row& row : response.rows) rows.push_back(ToJson(row));
    // An absent error still takes its place as null, since the reader insists on three items.
    return Pack(json::array({response.id, response.error ? json(*response.error) : json(), std::move(rows)}));
}

std::optional<Request> DecodeRequest(std::string_view bytes) {
    return Decode<Request>(bytes, kRequestLimits);
}

std::optional<Response> DecodeResponse(std::string_view bytes) {
    return Decode<Response>(bytes, kResponseLimits);
}

}  // namespace protocol::backend
