#pragma once

#include "engine/core/object.h"

namespace engine {

/// The rectangle of a widget, hung between two anchors that are fractions of its parent's rectangle. The object's
/// local position is the anchored position, so world positions, rotation and scale work as on any object.
class UiRect : public Component {
public:
    /// The object's rectangle, added if it has none.
    static UiRect& Of(Object& object);

    void setAnchors(vec2 min, vec2 max);
    void setPivot(vec2 pivot);
    /// What is added to the distance between the anchors: with both anchors in one place, the size itself.
    vec2 size() const;
    void setSize(vec2 size);

    /// From the anchors to the pivot.
    vec2 anchoredPosition() const;
    void setAnchoredPosition(vec2 position);
    void TweenAnchoredPosition(vec2 target, float seconds);

    /// Covers the parent exactly, at scale 1.
    void Stretch();

    /// In the object's own space, whose origin is the pivot.
    Rect rect() const;
    vec2 ScreenToLocal(vec2 screenPoint) const;
};

}  // namespace engine
