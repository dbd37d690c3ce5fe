#pragma once

#include <optional>
#include <string>

#include "services/backend/table_row.h"

namespace game {

/// A player's row. Anybody may have written a fetched one, so read its tier and stars through tier() and stars().
struct GameScore : services::TableRow {
    static constexpr const char* TABLENAME = protocol::backend::kPlayersTable;

    /// A race time as the time columns hold it: "83.25".
    static std::string TimeText(float seconds);

    /// None when the column is missing or holds no such number.
    static std::optional<float> SecondsOf(const std::optional<std::string>& timeText);

    void readFields(const services::RowInput& input) override;
    void write(services::RowOutput& output, bool all) const override;

    /// 0 when `chengjiu` is missing or no tier.
    int tier() const;

    /// The count nearest to `xing` that the tier can hold.
    int stars() const;

    std::optional<std::string> playerName;
    std::optional<int> score;  ///< The best of any mode.
    std::optional<int> useCar;
    std::optional<std::string> useTime;
    std::optional<int> onlineScore;
    std::optional<int> onlineUseCar;
    std::optional<std::string> onlineUseTime;
    std::optional<int> chengjiu;    ///< The ranked tier.
    std::optional<int> xing;        ///< The stars within it.
    std::optional<int> speedScore;  ///< The speed mode's best, in km/h.
    std::optional<int> speedUseCar;
    std::optional<std::string> speedUseTime;
    std::optional<int> money;
};

}  // namespace game
