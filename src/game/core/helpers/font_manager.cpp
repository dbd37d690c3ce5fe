/*
 * Recolours a text mesh by scaling the height of its vertices to the range 0 to 1 and asking a
 * colour function for the colour there.
 */
#include "game/core/helpers/font_manager.h"

namespace game {

void PaintByHeight(std::vector<OverlayVertex>& vertices, const std::function<Color(float)>& colorAt) {
    if (vertices.empty()) return;
    const auto [lowest, highest] = std::minmax_element(vertices.begin(), vertices.end(),
                                                       [](auto& a, auto& b) { return a.position.y < b.position.y; });
    const float bottom = lowest->position.y;
    const float height = highest->position.y - bottom;
    for (OverlayVertex& vertex : vertices)
        vertex.color = colorAt(height > 0 ? (vertex.position.y - bottom) / height : 0);
}

void Font_Manager::ModifyMesh(std::vector<OverlayVertex>& vh) {
    if (running()) PaintByHeight(vh, [this](float height) { return CenterColor(bottomColor, topColor, height); });
}

Color Font_Manager::CenterColor(Color bc, Color tc, float time) const {
    // The two ends are split off because the blend below divides by center and by 1 - center. With
    // center at 0.25, a height of 0.1 lies 0.4 of the way from bc to the middle colour, and 0.625
    // lies half way from there to tc.
    if (center == 0) return bc;
    if (center == 1) return tc;
    const Color middle = Mix(bc, tc, 0.5f);
    return time < center ? Mix(bc, middle, time / center) : Mix(middle, tc, (time - center) / (1 - center));
}

}  // namespace game
