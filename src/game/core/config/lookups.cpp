/*
 * Finds rows of the car and level tables by the value of one field, through a linear scan that the
 * lookups share.
 */
#include "game/core/config/cars_config.h"
#include "game/core/config/levels_config.h"

namespace game {
namespace {

// The result points into the vector itself, so it lasts only while the vector is neither resized
// nor replaced. When several rows match, the earliest wins; null means that none does.
template <class Row, class Value>
const Row* FirstWith(const std::vector<Row>& rows, Value Row::*field, const Value& value) {
    for (const Row& row : rows) {
        if (row.*field == value) return &row;
    }
    return nullptr;
}

}  // namespace

const CarConfig* CarsConfig::GetIDCfg(int id) const {
    return FirstWith(cars, &CarConfig::ID, id);
}

const CarConfig* CarsConfig::GetIndexCfg(int index) const {
    return FirstWith(cars, &CarConfig::index, index);
}

const CarConfig* CarsConfig::GetCfgName(const std::string& name) const {
    return FirstWith(cars, &CarConfig::name, name);
}

const LevelConfig* LevelsConfig::GetIDCfg(int id) const {
    return FirstWith(levels, &LevelConfig::ID, id);
}

}  // namespace game
