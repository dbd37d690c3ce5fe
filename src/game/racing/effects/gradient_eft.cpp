/*
 * Colours each vertex by its height within the mesh.
 */
#include "game/racing/effects/gradient_eft.h"

namespace game {

using namespace engine;

void GradientEFT::ModifyMesh(std::vector<OverlayVertex>& vertices) {
    if (vertices.empty()) return;
    const auto [lowest, highest] = std::minmax_element(
        vertices.begin(), vertices.end(), [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
    const float bottom = lowest->position.y;
    const float height = highest->position.y - bottom;
    for (OverlayVertex& vertex : vertices) {
        // With heights from 10 to 30, a vertex at 15 is a quarter topColor. A flat mesh takes
        // bottomColor, which avoids dividing by zero.
        vertex.color = Mix(bottomColor, topColor, height > 0 ? (vertex.position.y - bottom) / height : 0);
    }
}

}  // namespace game
