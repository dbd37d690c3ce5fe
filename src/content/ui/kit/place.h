#pragma once

#include "engine/core/math.h"

namespace content {

/// Where a widget stands in its parent's rectangle, in the terms of a UiRect.
struct Place {
    engine::vec2 anchorMin, anchorMax, pivot, position, size;
};

/// A margin is measured inward from the edges that the name mentions; along a centred axis, right and up.
namespace at {

using engine::vec2;

/// Puts the point `anchor` of the widget, in fractions from its bottom left, on that point of the parent.
constexpr Place Anchor(vec2 anchor, vec2 size, vec2 margin = {}) {
    return {anchor, anchor, anchor, {anchor.x == 1 ? -margin.x : margin.x, anchor.y == 1 ? -margin.y : margin.y}, size};
}

constexpr Place Centre(vec2 size, vec2 margin = {}) {
    return Anchor({0.5f, 0.5f}, size, margin);
}
constexpr Place Top(vec2 size, vec2 margin = {}) {
    return Anchor({0.5f, 1}, size, margin);
}
constexpr Place Bottom(vec2 size, vec2 margin = {}) {
    return Anchor({0.5f, 0}, size, margin);
}
constexpr Place Left(vec2 size, vec2 margin = {}) {
    return Anchor({0, 0.5f}, size, margin);
}
constexpr Place Right(vec2 size, vec2 margin = {}) {
    return Anchor({1, 0.5f}, size, margin);
}
constexpr Place TopLeft(vec2 size, vec2 margin = {}) {
    return Anchor({0, 1}, size, margin);
}
constexpr Place TopRight(vec2 size, vec2 margin = {}) {
    return Anchor({1, 1}, size, margin);
}
constexpr Place BottomLeft(vec2 size, vec2 margin = {}) {
    return Anchor({0, 0}, size, margin);
}
constexpr Place BottomRight(vec2 size, vec2 margin = {}) {
    return Anchor({1, 0}, size, margin);
}

/// All of the parent but for these insets; a negative one reaches beyond it.
constexpr Place Fill(float left, float bottom, float right, float top) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -bottom - top}};
}
constexpr Place Fill(float inset = 0) {
    return Fill(inset, inset, inset, inset);
}

/// A strip across the parent, `margin` from that edge and `inset` short of both sides.
constexpr Place AlongTop(float height, float margin = 0, float inset = 0) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -margin}, {-2 * inset, height}};
}
constexpr Place AlongBottom(float height, float margin = 0, float inset = 0) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, margin}, {-2 * inset, height}};
}

}  // namespace at
}  // namespace content
