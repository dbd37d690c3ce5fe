/*
 * Keeps a graphic's quads between calls, rebuilds them when they are stale and passes them through
 * the object's running mesh effects.
 */
#include "engine/ui/graphic.h"

namespace engine {

void Quads::Add(Rect area, Rect uv, Color color) {
    vertices.push_back({area.min, uv.min, color});
    vertices.push_back({{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color});
    vertices.push_back({area.max, uv.max, color});
    vertices.push_back({{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color});
}

const Quads& Graphic::quads(float pixelsPerUnit) {
    // Both calls must come before stale_ is read, since a new rectangle or scale sets it. Clearing
    // it before the build lets an Invalidate during the build count for the next call.
    Change(builtRect_, rect().rect());
    Change(builtPixelsPerUnit_, pixelsPerUnit);
    if (!std::exchange(stale_, false)) return quads_;

    quads_ = BuildQuads(pixelsPerUnit);
    for (const auto& component : object().components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        if (effect && effect->running()) effect->ModifyMesh(quads_.vertices);
    }
    return quads_;
}

void MeshEffect::InvalidateGraphic() const {
    if (const auto graphic = object().Get<Graphic>()) graphic->Invalidate();
}

}  // namespace engine
