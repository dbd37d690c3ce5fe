#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace game {

/// Slides the reflections in the material of its object's mesh along with the car's speed.
class CarBodyCubeMove : public engine::Component {
public:
    engine::MaterialRef mat;
    float viewFloat = 0;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace game
