#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// Something that fills its object's UiRect with triangles.
class Graphic : public Component {
public:
    UiRect& rect() const;

    Color color() const;
    void setColor(Color color);

    /// Whether a pointer stops here instead of reaching what lies beneath.
    bool blocksPointer = false;
    MaterialRef material;
};

/// Changes the vertices of the Graphic on its object, in that object's space, whenever they are rebuilt.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(std::vector<OverlayVertex>& vertices) = 0;
};

}  // namespace engine
