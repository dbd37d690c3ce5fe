#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/material.h"

namespace game {

/// On every showroom model: dresses it in the build's branded or plain look.
class MainCar : public engine::Component {
public:
    /// The lit headlights, which the garage shows and hides.
    engine::Handle<engine::Object> light;

    std::vector<engine::MaterialRef> mats;
    /// One for each of `mats`.
    std::vector<engine::TextureRef> haveTextures;
    std::vector<engine::TextureRef> nonTextures;
    std::vector<engine::Handle<engine::Object>> haveBiaos;
    std::vector<engine::Handle<engine::Object>> noneBiaos;

private:
    void OnStart() override;
};

}  // namespace game
