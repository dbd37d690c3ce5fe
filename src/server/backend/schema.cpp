/*
 * Describes the stored tables and checks what may go into them. The database code creates its
 * tables from these descriptions, looks up each written column with ColumnNamed and tests its
 * value with Check; both throw a Refusal that names the column. The base columns are kept apart
 * from each table's own, and AllColumns joins them for reading.
 */
#include "server/backend/schema.h"

#include <algorithm>

#include <fmt/core.h>

#include "server/backend/refusal.h"

namespace server {
namespace {

using enum Column::Type;
using enum Column::Index;

// Limits count bytes, not characters, so accented letters use up more than one.
constexpr std::size_t kNameBytes = 64;
constexpr std::size_t kNumberBytes = 24;
constexpr std::size_t kEmailBytes = 254;

// Refuses control characters, line breaks and tabs included. Bytes from 0x80 up pass, so UTF-8
// text is allowed; as signed chars they would be negative and fail the first test.
bool IsPrintable(const std::string& text) {
    return std::ranges::none_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

}  // namespace

const std::vector<Column> kBaseColumns{{"objectId", Text, kNameBytes}, {"createdAt", Text}, {"updatedAt", Text}};

const Table kPlayers{protocol::backend::kPlayersTable,
                     {
                         {"playername", Text, kNameBytes, Filter},
                         {.name = "score", .index = Order},
                         {"useCar"},
                         {"useTime", Text, kNumberBytes},
                         {.name = "onlineScore", .index = Order},
                         {"onlineUseCar"},
                         {"onlineUseTime", Text, kNumberBytes},
                         {"chengjiu"},
                         {"xing"},
                         {.name = "speedScore", .index = Order},
                         {"speedUseCar"},
                         {"speedUseTime", Text, kNumberBytes},
                         {"money"},
                     }};

const Table kVersions{protocol::backend::kVersionTable, {{"version", Text, kNumberBytes}, {"ios", Text, kNumberBytes}}};

const Table kCodes{protocol::backend::kCodesTable,
                   {{"duihuanma", Text, kNameBytes}, {"coinCount"}, {"isGet", Boolean}, {"priceType"}}};

// There is no password column, so a row that still carries one is refused when it is written.
const Table kUsers{protocol::backend::kUsersTable,
                   {
                       {"username", Text, kNameBytes, Filter},
                       {"email", Text, kEmailBytes},
                       {"phone", Text, kNumberBytes},
                       {"life"},
                       {"attack"},
                   }};

// The held type must match exactly: a boolean is refused for an integer column. A 64-byte username
// passes, one of 65 bytes throws.
void Column::Check(const Value& value) const {
    const auto* text = std::get_if<std::string>(&value);
    const bool valid = type == Text      ? text && text->size() <= maxBytes && IsPrintable(*text)
                       : type == Boolean ? std::holds_alternative<bool>(value)
                                         : std::holds_alternative<int>(value);
    if (!valid) throw Refusal(fmt::format("invalid value for {}", name));
}

// The match is case-sensitive. The reference points into this table and lives as long as it does.
const Column& Table::ColumnNamed(std::string_view column) const {
    const auto found = std::ranges::find(columns, column, &Column::name);
    if (found == columns.end()) throw Refusal(fmt::format("{} has no column {}", name, column));
    return *found;
}

std::vector<Column> Table::AllColumns() const {
    std::vector<Column> all = kBaseColumns;
    all.insert(all.end(), columns.begin(), columns.end());
    return all;
}

}  // namespace server
