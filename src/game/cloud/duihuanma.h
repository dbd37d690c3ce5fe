#pragma once

#include "services/backend/table_row.h"

namespace game {

/// A redeem code. The code is the row's id, though a fetched record carries neither that nor the times.
struct Duihuanma : services::TableRow {
    static constexpr const char* TABLENAME = protocol::backend::kCodesTable;

    /// The values of `priceType`.
    static constexpr int kCoins = 0, kCar = 1, kPlayerLevel = 2;

    void readFields(const services::RowInput& input) override { VisitColumns(*this, input); }
    void write(services::RowOutput& output, bool /*all*/) const override { VisitColumns(*this, output); }

    std::optional<std::string> duihuanma;
    std::optional<int> coinCount;  ///< The coins, the car's ID or the level.
    std::optional<bool> isGet;     ///< It has been used.
    std::optional<int> priceType;

private:
    template <class Row, class Visit>
    static void VisitColumns(Row& row, Visit& visit) {
        visit("duihuanma", row.duihuanma);
        visit("coinCount", row.coinCount);
        visit("isGet", row.isGet);
        visit("priceType", row.priceType);
    }
};

}  // namespace game
