#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace game {

/// On the live board of the race HUD, whose first five children are its rows. Each row has six children: the place,
/// name, score, distance and time texts, and the car picture.
class NetworkScores : public engine::Component {
public:
    static constexpr int kRows = 5;

    /// A picture at every index that is an ID of the car table.
    std::vector<engine::SpriteRef> carSprites;
};

}  // namespace game
