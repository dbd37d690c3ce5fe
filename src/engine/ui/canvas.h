#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace engine {

/// The root of a tree of widgets that covers the screen. Canvases are drawn in rising `order`, widgets in tree order.
/// The objects above it must not be turned or scaled.
class Canvas : public Widget {
public:
    /// The running canvases, lowest first.
    static std::vector<Handle<Canvas>> All();

    int order = 0;

    /// Screen pixels to one unit of its widgets.
    float scaleFactor() const;
    /// Follows the size of the screen.
    void Fit();

protected:
    void OnCreate() override;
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

/// Keeps its rectangle, whose parent covers the screen, clear of notches and rounded corners.
class SafeArea : public Widget {
public:
    void Arrange() override;

protected:
    void OnEnable() override { Arrange(); }
};

}  // namespace engine
