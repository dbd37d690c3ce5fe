#pragma once

#include "engine/ui/graphic.h"
#include "game/core/game_inst.h"

namespace game {

/// Gives each vertex the colour for its height in the mesh, from 0 at the bottom to 1 at the top. In a flat mesh every
/// vertex is at the bottom.
void PaintByHeight(std::vector<OverlayVertex>& vertices, const std::function<Color(float)>& colorAt);

/// Paints a text with a vertical gradient.
class Font_Manager : public MeshEffect {
public:
    Color topColor = kWhite;
    Color bottomColor = kBlack;
    float center = 0.5f;  ///< The height at which the two colours mix evenly.

    void ModifyMesh(std::vector<OverlayVertex>& vh) override;
    Color CenterColor(Color bc, Color tc, float time) const;
};

}  // namespace game
