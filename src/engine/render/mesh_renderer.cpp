/*
 * Picks a mesh by distance from a list of levels in rising order.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshRef mesh, MaterialRef material)
    : material(std::move(material)), levels_{{0, std::move(mesh)}} {}

void MeshRenderer::AddFarMesh(float distance, MeshRef mesh) {
    levels_.push_back({distance, std::move(mesh)});
}

const MeshRef& MeshRenderer::MeshAt(float distance) const {
    // With levels from 0, 50 and 100, a distance of 70 gives the second and exactly 100 the third.
    std::size_t level = levels_.size() - 1;
    while (level > 0 && distance < levels_[level].distance) --level;
    return levels_[level].mesh;
}

}  // namespace engine
