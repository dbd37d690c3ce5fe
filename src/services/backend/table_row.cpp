/*
 * Moves records into and out of backend rows, column by column, and makes the random digits for
 * ids and secrets. UserRow runs the base version first and then handles its own columns. The `all`
 * flag of write separates the full text made by ToString from the columns that a client sends.
 */
#include "services/backend/table_row.h"

#include <random>

#include <fmt/core.h>

namespace services {
namespace {

std::string RandomDigits(std::size_t count) {
    std::random_device source;
    // Each draw adds eight digits, zeros in front included, so 32 digits take four draws. A count
    // that is not a multiple of eight would be rounded up.
    std::string digits;
    while (digits.size() < count) digits += fmt::format("{:08x}", source());
    return digits;
}

}  // namespace

void TableRow::readFields(const RowInput& input) {
    input("objectId", objectId);
    input("createdAt", createdAt);
    input("updatedAt", updatedAt);
}

void TableRow::write(RowOutput& output, bool all) const {
    if (!all) return;
    output("objectId", objectId);
    output("createdAt", createdAt);
    output("updatedAt", updatedAt);
}

std::string TableRow::ToString() const {
    RowOutput output;
    write(output, true);
    // UserRow writes the password whatever `all` says, so it has to be taken out here.
    output.row.erase("password");
    std::string text;
    for (const auto& [column, value] : output.row) {
        const std::string shown = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", column, shown);
    }
    return "{" + text + "}";
}

void UserRow::readFields(const RowInput& input) {
    TableRow::readFields(input);
    input("username", username);
    input("email", email);
    input("phone", phone);
    input("emailVerified", emailVerified);
    input("sessionToken", sessionToken);
}

void UserRow::write(RowOutput& output, bool all) const {
    TableRow::write(output, all);
    output("username", username);
    output("password", password);
    output("email", email);
    output("phone", phone);
    // The session token is read but not written even with `all`, which keeps it out of ToString.
    if (all) output("emailVerified", emailVerified);
}

Installation::Installation() : installationId(RandomDigits(32)) {}

std::string NewSecret() {
    return RandomDigits(64);
}

}  // namespace services
