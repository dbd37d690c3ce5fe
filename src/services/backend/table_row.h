#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "protocol/backend/messages.h"

namespace services {

using protocol::backend::Query;

/// A fetched row, as a record reads it.
class RowInput {
public:
    explicit RowInput(const protocol::backend::Row& row) : row_(row) {}

    /// A column that the row lacks, or holds with another type, reads as none.
    template <class T>
    void operator()(std::string_view column, std::optional<T>& field) const {
        field = protocol::backend::ValueOf<T>(row_, column);
    }

    const protocol::backend::Row& row() const { return row_; }

private:
    const protocol::backend::Row& row_;
};

/// A row being written by a record.
struct RowOutput {
    /// A field that is none is left out, so an update leaves that column as it is.
    template <class T>
    void operator()(std::string_view column, const std::optional<T>& field) {
        if (field) row[std::string(column)] = *field;
    }

    protocol::backend::Row row;
};

/// The base of every record of a backend table. A new record has every column none.
struct TableRow {
    virtual ~TableRow() = default;

    virtual void readFields(const RowInput& input);

    /// With `all`, also the columns that only the server sets.
    virtual void write(RowOutput& output, bool all) const;

    /// The set columns, for the log. It never holds a password or a login token.
    std::string ToString() const;

    std::optional<std::string> objectId;
    std::optional<std::string> createdAt;
    std::optional<std::string> updatedAt;
};

/// The base of the records of the user table.
struct UserRow : TableRow {
    void readFields(const RowInput& input) override;
    void write(RowOutput& output, bool all) const override;

    std::optional<std::string> username;
    std::optional<std::string> password;  ///< Sent with a sign-up; no answer holds it.
    std::optional<std::string> email;
    std::optional<std::string> phone;
    std::optional<bool> emailVerified;
    std::optional<std::string> sessionToken;
};

/// One installation of the game, under an id that no other has.
struct Installation {
    Installation();

    std::string installationId;
};

/// 256 bits from the system's source of randomness, as hexadecimal digits.
std::string NewSecret();

}  // namespace services
