#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/widget.h"

namespace engine {

/// Quadrilaterals in their object's space: four vertices each, anticlockwise from the bottom left.
struct Quads {
    TextureRef texture;
    std::vector<OverlayVertex> vertices;

    void Add(Rect area, Rect uv, Color color);
};

/// Something that fills its object's UiRect with triangles.
class Graphic : public Widget {
public:
    Color color() const { return color_; }
    void setColor(Color color) { Change(color_, color); }

    /// Whether a pointer stops here instead of reaching what lies beneath.
    bool blocksPointer = false;
    MaterialRef material;

    bool stopsPointers() const override { return blocksPointer; }

    /// Its shape for a screen with that many pixels to the unit, rebuilt only when something has changed.
    const Quads& quads(float pixelsPerUnit);
    /// Asks for a rebuild, as after a change to a MeshEffect.
    void Invalidate() { stale_ = true; }
    /// Whether its origin is to be drawn on a whole row of pixels.
    virtual bool snapsToPixels() const { return false; }

protected:
    virtual Quads BuildQuads(float pixelsPerUnit) = 0;

    /// Sets a field that the shape depends on. True if that changed it.
    template <class T>
    bool Change(T& field, std::type_identity_t<T> value) {
        if (field == value) return false;
        field = std::move(value);
        Invalidate();
        return true;
    }

private:
    Color color_;
    Quads quads_;
    Rect builtRect_;
    float builtPixelsPerUnit_ = 0;
    bool stale_ = true;
};

/// Changes the vertices of the Graphic on its object, in that object's space, whenever they are rebuilt. Effects
/// work in the order they were added. Vertices come, and must stay, in fours.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(std::vector<OverlayVertex>& vertices) = 0;

protected:
    void OnEnable() override { InvalidateGraphic(); }
    void OnDisable() override { InvalidateGraphic(); }
    void InvalidateGraphic() const;
};

}  // namespace engine
