/*
 * Works out a rectangle from its parent's, the anchors, the pivot and the size. Setters that alter
 * one of these end in Refresh, which sets the object's origin and hands a changed rectangle down
 * to the children. The anchored position is the object's own local position, so moving needs no
 * Refresh.
 */
#include "engine/ui/ui_rect.h"

#include <glm/matrix.hpp>

#include "engine/motion/tween.h"

namespace engine {

UiRect& UiRect::Of(Object& object) {
    if (const auto known = object.Get<UiRect>()) return *known;
    UiRect& added = object.Add<UiRect>();
    added.Refresh();
    return added;
}

void UiRect::setAnchors(vec2 min, vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Refresh();
}

void UiRect::setPivot(vec2 pivot) {
    if (std::exchange(pivot_, pivot) != pivot) Refresh();
}

void UiRect::setSize(vec2 size) {
    if (std::exchange(size_, size) != size) Refresh();
}

void UiRect::setAnchoredPosition(vec2 position) {
    // Keeps the depth, which the anchors do not govern.
    if (position != anchoredPosition()) object().setLocalPosition({position, object().localPosition().z});
}

void UiRect::TweenAnchoredPosition(vec2 target, float seconds) {
    TweenTo(
        *this, [this] { return anchoredPosition(); }, [this](vec2 position) { setAnchoredPosition(position); }, target,
        {.seconds = seconds, .channel = "position"});
}

void UiRect::Stretch() {
    setAnchors({0, 0}, {1, 1});
    setSize({0, 0});
    object().setLocalPosition({});
    object().setLocalScale(vec3(1));
}

vec2 UiRect::ScreenToLocal(vec2 screenPoint) const {
    const mat4& world = object().worldMatrix();
    const glm::mat2 axes{vec2(world[0]), vec2(world[1])};
    // A rectangle scaled to nothing has no inverse; the answer is then its pivot.
    if (glm::determinant(axes) == 0) return {};
    return glm::inverse(axes) * (screenPoint - vec2(world[3]));
}

void UiRect::Refresh() {
    const Handle<Object> parent = object().parent();
    const Handle<UiRect> above = parent ? parent->Get<UiRect>() : nullptr;
    const Rect frame = above ? above->rect_ : Rect{};
    const vec2 span = anchorMax_ - anchorMin_;
    // In a frame from -100 to 100, anchors at 0 and 1 with the pivot at 0.5 put the origin at 0. A
    // size of -20 then makes the width 180, from -90 to 90.
    object().setOrigin({frame.min + frame.size() * (anchorMin_ + span * pivot_), 0});

    const vec2 size = glm::max(frame.size() * span + size_, vec2(0));
    const Rect rect{-size * pivot_, size * (1.0f - pivot_)};
    // Children depend on this rectangle alone, so they are spared when it is unchanged. The origin
    // is set before, as it can move while the rectangle stays the same.
    if (std::exchange(rect_, rect) == rect) return;
    for (int i = 0; i < object().childCount(); ++i) {
        if (const auto child = object().child(i).Get<UiRect>()) child->Refresh();
    }
}

}  // namespace engine
