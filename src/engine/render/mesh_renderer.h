#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// Draws a mesh where its object is. An object may carry several.
class MeshRenderer : public Component {
public:
    MeshRenderer(MeshRef mesh, MaterialRef material);

    /// From `distance` to the camera on, draws `mesh` instead, or with none draws nothing. Add the nearest first.
    void AddFarMesh(float distance, MeshRef mesh);

    /// None when nothing is drawn that far off.
    const MeshRef& MeshAt(float distance) const;
    const MeshRef& mesh() const { return levels_.front().mesh; }

    struct Level {
        float distance;
        MeshRef mesh;
    };
    const std::vector<Level>& levels() const { return levels_; }

    MaterialRef material;

private:
    std::vector<Level> levels_;
};

}  // namespace engine
