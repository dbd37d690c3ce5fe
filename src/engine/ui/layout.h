#pragma once

#include "engine/ui/widget.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// Lines up the shown children of its object, from the left or from the top, each at its own size. Across the line a
/// child stays where its anchors put it. Positions are settled before each draw or hit test, or by Arrange.
class Layout : public Widget {
public:
    explicit Layout(Axis axis, float spacing = 0) : axis(axis), spacing(spacing) {}

    Axis axis;
    float spacing;
    /// Left free at both ends.
    float padding = 0;
    /// Where the line lies when there is room to spare: 0 at the beginning, 1 at the end.
    float alignment = 0.5f;
    /// Makes its own rectangle as long as the line: for the content of a ScrollView, or within another layout.
    bool fitsContent = false;
    /// Shares its length equally among the children instead.
    bool sharesLength = false;

    void Arrange() override;
};

/// Gives its object the length that the other members of the parent's Layout leave over.
class Flexible : public Component {};

/// Keeps its object, a backdrop say, out of the parent's Layout.
class OutsideLayout : public Component {};

}  // namespace engine
