#pragma once

#include "game/core/game_inst.h"

namespace game {

/// An invisible marker that falls back while the race runs. Online play takes minus its z as the distance driven.
class CarMoveDistance : public GameInst<CarMoveDistance> {
public:
    /// In world units a second.
    float speed = 0;

private:
    void OnFrame() override;
};

}  // namespace game
