#pragma once

#include "engine/core/event.h"
#include "engine/ui/widget.h"

namespace engine {

struct Pointer {
    int id = 0;
    vec2 position;       ///< Screen pixels from the bottom left.
    vec2 pressPosition;  ///< Where it went down.
};

/// A component that hears the pointers that go down in its rectangle, or on anything below it that blocks pointers
/// and has no handler of its own. It needs no graphic.
class PointerHandler : public Widget {
public:
    /// One that is not interactable hears nothing, but still keeps pointers from what lies beneath.
    virtual bool interactable() const { return true; }
    bool stopsPointers() const override { return true; }

    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every OnPointerDown, also when the object is hidden meanwhile.
    virtual void OnPointerUp(const Pointer&) {}
    virtual void OnPointerClick(const Pointer&) {}

    /// A drag goes to the nearest handler that takes drags, and cancels the click.
    virtual bool takesDrags() const { return false; }
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}

    /// The mouse wheel goes where a drag would.
    virtual void OnWheel(float /*notches*/) {}
};

/// A handler that can be switched off, and then looks it.
class Control : public PointerHandler {
public:
    Color disabledTint{0.6f, 0.6f, 0.65f, 0.8f};

    bool interactable() const override { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    void Adjust(Look& look) const override {
        if (!interactable_) look.tint = look.tint * disabledTint;
    }

private:
    bool interactable_ = true;
};

}  // namespace engine
