#pragma once

#include <optional>

#include "engine/ui/ui_rect.h"

namespace engine {

/// The root of a tree of widgets that covers the screen. Canvases are drawn in rising `order`, widgets in tree order.
class Canvas : public Component {
public:
    int order = 0;
};

/// Scales the canvas on its object, so that layouts made for one resolution fit every screen.
class CanvasScaler : public Component {
public:
    vec2 referenceResolution{1920, 1080};
    /// 0 fits the width, 1 the height. None fits whichever lets the whole reference rectangle show.
    std::optional<float> matchWidthOrHeight;
};

/// Lets the widgets of the canvas on its object take pointers, for as long as it is enabled.
class Raycaster : public Component {};

}  // namespace engine
