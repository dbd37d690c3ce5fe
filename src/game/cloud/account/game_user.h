#pragma once

#include "services/backend/table_row.h"

namespace game {

/// An account. It has nothing to do with the player's name and row.
struct GameUser : services::UserRow {
    void readFields(const services::RowInput& input) override {
        UserRow::readFields(input);
        input("life", life);
        input("attack", attack);
    }

    void write(services::RowOutput& output, bool all) const override {
        UserRow::write(output, all);
        output("life", life);
        output("attack", attack);
    }

    std::optional<int> life;
    std::optional<int> attack;
};

}  // namespace game
