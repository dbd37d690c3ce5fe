#pragma once

#include <array>

#include "engine/core/component.h"

namespace game {

/// The table of level-up rewards, on the results' object.
class LvManager : public engine::Component {
public:
    /// The coins for reaching each level.
    std::array<int, 17> lvReward{0,    100,  200,  300,  500,  700,  900,  1200, 1500,
                                 1800, 2100, 2500, 2900, 3400, 3800, 4200, 4600};
};

}  // namespace game
