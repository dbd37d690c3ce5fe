#pragma once

#include <functional>
#include <optional>

#include "engine/ui/canvas.h"

// The walk through the widgets that drawing and hit testing share.
namespace engine {

/// What an object inherits from the Looks above it, together with its own.
struct Placement {
    Color tint;
    /// Screen points are drawn at `point * zoom + shift`.
    float zoom = 1;
    vec2 shift;
    std::optional<Rect> clip;
    bool takesPointers = true;
};

/// Settles the canvas's layouts, then visits its running widgets in the order in which they are drawn.
void VisitWidgets(Canvas& canvas, const std::function<void(Widget&, const Placement&)>& visit);

/// The smallest upright rectangle of screen pixels around the rectangle as it is placed now.
Rect BoundsOnScreen(const UiRect& rect);

}  // namespace engine
