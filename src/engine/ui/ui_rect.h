#pragma once

#include "engine/core/object.h"

namespace engine {

/// The rectangle of a widget, hung between two anchors that are fractions of its parent's rectangle. The object's
/// local position is the anchored position, so world positions, rotation and scale work as on any object. Below a
/// canvas, world space is the screen's pixels. It starts as 100 by 100 in the middle of its parent; y grows upward.
class UiRect : public Component {
public:
    /// The object's rectangle, added if it has none.
    static UiRect& Of(Object& object);

    vec2 anchorMin() const { return anchorMin_; }
    vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(vec2 min, vec2 max);
    vec2 pivot() const { return pivot_; }
    void setPivot(vec2 pivot);
    /// What is added to the distance between the anchors: with both anchors in one place, the size itself.
    vec2 size() const { return size_; }
    void setSize(vec2 size);

    /// From the anchors to the pivot.
    vec2 anchoredPosition() const { return object().localPosition(); }
    void setAnchoredPosition(vec2 position);
    void TweenAnchoredPosition(vec2 target, float seconds);

    /// Covers the parent exactly, at scale 1.
    void Stretch();

    /// In the object's own space, whose origin is the pivot.
    Rect rect() const { return rect_; }
    vec2 ScreenToLocal(vec2 screenPoint) const;

protected:
    void OnCreate() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }

private:
    void Refresh();

    vec2 anchorMin_{0.5f};
    vec2 anchorMax_{0.5f};
    vec2 pivot_{0.5f};
    vec2 size_{100};
    Rect rect_;
};

}  // namespace engine
