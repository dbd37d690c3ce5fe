#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

struct Pointer {
    int id = 0;
    vec2 position;       ///< Screen pixels from the bottom left.
    vec2 pressPosition;  ///< Where it went down.
};

/// A component that hears the pointers that go down on its object or on anything below it.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every OnPointerDown, also when the object is hidden meanwhile.
    virtual void OnPointerUp(const Pointer&) {}
    virtual void OnPointerClick(const Pointer&) {}

    /// A drag goes to the nearest handler that takes drags, and cancels the click.
    virtual bool takesDrags() const { return false; }
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
};

}  // namespace engine
