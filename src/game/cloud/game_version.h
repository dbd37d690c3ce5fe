#pragma once

#include <string_view>

#include "services/backend/table_row.h"

namespace game {

/// The row that tells which version of the game is the latest.
struct GameVersion : services::TableRow {
    static constexpr const char* TABLENAME = protocol::backend::kVersionTable;

    void readFields(const services::RowInput& input) override;
    void write(services::RowOutput& output, bool all) const override;

    /// Compares the dotted numbers from the left, as far as both go. Reaching a part that is no number says no.
    bool IsNewerThan(std::string_view installed) const;

    std::optional<std::string> version;
    std::optional<std::string> ios;
};

}  // namespace game
