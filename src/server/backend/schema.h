#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "protocol/backend/messages.h"

namespace server {

using protocol::backend::Row;
using protocol::backend::Value;

struct Column {
    enum class Type { Integer, Boolean, Text };

    /// Queries may filter and order only where an index serves them, so none can make the server read a whole table.
    enum class Index { None, Filter, Order };

    std::string_view name;
    Type type = Type::Integer;
    std::size_t maxBytes = 0;  ///< Of a text.
    Index index = Index::None;

    /// Throws a Refusal for a value of another type, or a text that is too long or holds control characters.
    void Check(const Value& value) const;
};

/// A table and the columns that clients and the operator write. The names here are the only ones that reach SQL.
struct Table {
    std::string_view name;
    std::vector<Column> columns;

    /// Throws a Refusal when there is no such column.
    const Column& ColumnNamed(std::string_view column) const;

    /// The base columns and then its own.
    std::vector<Column> AllColumns() const;
};

extern const Table kPlayers;
extern const Table kVersions;
extern const Table kCodes;
extern const Table kUsers;

/// What every table has besides, set by the server: "objectId", "createdAt" and "updatedAt".
extern const std::vector<Column> kBaseColumns;

}  // namespace server
