/*
 * Flattens an object tree into the list of meshes its enabled renderers draw, each with its world
 * matrix at that moment, parents before children. A hidden child is left out with everything below
 * it, while the root's own visibility is not tested.
 */
#include "engine/render/still.h"

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

void Collect(const Object& object, std::vector<Piece>& pieces) {
    for (const auto& component : object.components()) {
        const auto* renderer = dynamic_cast<MeshRenderer*>(component.get());
        if (renderer && renderer->enabled()) {
            pieces.push_back({renderer->mesh(), renderer->material, object.worldMatrix()});
        }
    }
    for (const auto& child : object.children()) {
        if (child->shown()) Collect(*child, pieces);
    }
}

}  // namespace

std::vector<Piece> PiecesOf(const Object& root) {
    std::vector<Piece> pieces;
    Collect(root, pieces);
    return pieces;
}

}  // namespace engine
