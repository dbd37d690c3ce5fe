#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

/// How an object and everything below it is drawn and touched.
struct Look {
    Color tint;
    /// About the middle of its rectangle, and for the eye only: it moves no object and no target.
    float scale = 1;
    bool clips = false;
    bool takesPointers = true;
};

/// A component of the interface. Its object has a UiRect, and it counts only while it is running below a Canvas.
class Widget : public Component {
public:
    UiRect& rect() const;

    /// Brings the rectangles that it governs up to date. Called, children first, before anything is drawn or hit.
    virtual void Arrange() {}
    virtual void Adjust(Look& /*look*/) const {}
    /// Whether a pointer in its rectangle is kept from what lies beneath.
    virtual bool stopsPointers() const { return false; }

private:
    mutable Handle<UiRect> rect_;
};

/// Cuts off whatever reaches beyond its rectangle, for the eye and for pointers.
class Mask : public Widget {
public:
    void Adjust(Look& look) const override { look.clips = true; }
};

/// Fades its object with everything below it, or lets pointers pass through all of that.
class Group : public Widget {
public:
    float opacity = 1;
    bool takesPointers = true;

    void Adjust(Look& look) const override {
        look.tint.a *= opacity;
        look.takesPointers &= takesPointers;
    }
};

}  // namespace engine
