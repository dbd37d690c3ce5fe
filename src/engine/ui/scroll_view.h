#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace engine {

/// A window on its object's first child, the content, which is dragged, flung or wheeled along one axis. Hang the
/// content by its top (or left) edge, so that it stays in place when it grows.
class ScrollView : public PointerHandler {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis) {}

    Object& content() const { return object().child(0); }

    /// How far the content has moved from its beginning, in units.
    float offset() const;
    /// Held to the content's length.
    void setOffset(float offset);
    /// Scrolls no further than it takes to show that part of the content.
    void Reveal(Object& part);

    void Arrange() override;
    void Adjust(Look& look) const override { look.clips = true; }
    bool takesDrags() const override { return true; }
    void OnPointerDown(const Pointer&) override { velocity_ = 0; }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { dragging_ = false; }
    void OnWheel(float notches) override;

protected:
    void OnFrame() override;
    void OnDisable() override { velocity_ = 0; }

private:
    /// Where a rectangle begins and ends, measured from the view's own beginning.
    vec2 Span(Object& part) const;
    float Along(vec2 localPoint) const;
    void MoveTo(float offset);

    Axis axis_;
    bool dragging_ = false;
    float grip_ = 0;
    float lastOffset_ = 0;
    float velocity_ = 0;
};

}  // namespace engine
