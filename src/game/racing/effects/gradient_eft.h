#pragma once

#include "engine/ui/graphic.h"

namespace game {

/// Replaces the colour of the graphic on its object with a gradient from its lowest to its highest point.
class GradientEFT : public engine::MeshEffect {
public:
    engine::Color topColor = engine::kWhite;
    engine::Color bottomColor = engine::kBlack;

    void ModifyMesh(std::vector<engine::OverlayVertex>& vertices) override;
};

}  // namespace game
