/*
 * Makes shadows and outlines by putting recoloured, shifted copies of all the vertices in front of
 * the originals in the list, where they are drawn first and so lie behind.
 */
#include "engine/ui/mesh_effects.h"

namespace engine {
namespace {

void PutCopiesBehind(std::vector<OverlayVertex>& vertices, Color color, const std::vector<vec2>& offsets) {
    std::vector<OverlayVertex> copies;
    for (const vec2& offset : offsets) {
        for (const OverlayVertex& vertex : vertices) {
            // The alphas multiply, so copies fade with the graphic: 0.5 and 0.8 give 0.4.
            copies.push_back({vertex.position + offset, vertex.uv, color.WithAlpha(color.a * vertex.color.a)});
        }
    }
    vertices.insert(vertices.begin(), copies.begin(), copies.end());
}

}  // namespace

void Shadow::ModifyMesh(std::vector<OverlayVertex>& vertices) {
    PutCopiesBehind(vertices, color_, {offset_});
}

void Outline::ModifyMesh(std::vector<OverlayVertex>& vertices) {
    constexpr int kCopies = 8;
    // Effects stack: an Outline after a Shadow rims the shadow too, turning its 8 vertices into
    // 72.
    std::vector<vec2> offsets;
    for (int i = 0; i < kCopies; ++i) {
        const float angle = 2 * kPi * i / kCopies;
        offsets.push_back(vec2(std::cos(angle), std::sin(angle)) * width_);
    }
    PutCopiesBehind(vertices, color_, offsets);
}

}  // namespace engine
