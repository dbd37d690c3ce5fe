/*
 * Scrolls the first child by changing its anchored position, from which offset works the scroll
 * back out, so no second copy can disagree with it. Drags, the wheel, flings and Reveal all end in
 * MoveTo, which holds the target to the content's length. Dragging also measures a speed, which
 * OnFrame uses up as a glide after the release.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 120;
/// A fling keeps this share of its speed from one second to the next.
constexpr float kGlide = 0.06f;
constexpr float kRestUnitsPerSecond = 10;
constexpr float kSpeedSmoothingPerSecond = 20;

}  // namespace

float ScrollView::Along(vec2 localPoint) const {
    const Rect view = rect().rect();
    // Grows to the right or downwards, so a vertical view turns y round: with its top at 100, a
    // point at 70 is 30 along.
    return axis_ == Axis::Horizontal ? localPoint.x - view.min.x : view.max.y - localPoint.y;
}

vec2 ScrollView::Span(Object& part) const {
    const Rect area = UiRect::Of(part).rect();
    const auto along = [&](vec2 corner) {
        return Along(rect().ScreenToLocal(part.worldMatrix() * vec4(corner, 0, 1)));
    };
    return {along({area.min.x, area.max.y}), along({area.max.x, area.min.y})};
}

float ScrollView::offset() const {
    const UiRect& inside = UiRect::Of(content());
    const Rect view = rect().rect();
    const vec2 anchor = inside.anchorMin() + (inside.anchorMax() - inside.anchorMin()) * inside.pivot();
    const vec2 pivot = view.min + view.size() * anchor + inside.anchoredPosition();
    // Content whose top is 50 above the view's top lies at -50 along, an offset of 50.
    return -Along(pivot + vec2(inside.rect().min.x, inside.rect().max.y));
}

void ScrollView::setOffset(float offset) {
    velocity_ = 0;
    // The content's length has to be up to date before MoveTo limits the offset by it.
    ArrangeWidgets(content());
    MoveTo(offset);
}

void ScrollView::MoveTo(float target) {
    UiRect& inside = UiRect::Of(content());
    const int axis = static_cast<int>(axis_);
    // Content shorter than the view hides nothing, which holds the offset at 0.
    const float hidden = std::max(0.0f, inside.rect().size()[axis] - rect().rect().size()[axis]);
    const vec2 forward = axis_ == Axis::Horizontal ? vec2(-1, 0) : vec2(0, 1);
    inside.setAnchoredPosition(inside.anchoredPosition() + forward * (std::clamp(target, 0.0f, hidden) - offset()));
}

void ScrollView::Reveal(Object& part) {
    ArrangeWidgets(object());
    const vec2 span = Span(part);
    const float beyondEnd = std::max(0.0f, span.y - rect().rect().size()[static_cast<int>(axis_)]);
    // In a view of 200, a part from 180 to 240 scrolls by 40, one from -30 to 20 by -30, and one
    // wholly in view by 0. A part longer than the view stops at its beginning.
    setOffset(offset() + std::min(span.x, beyondEnd));
}

void ScrollView::Arrange() {
    // Brings the offset back in range after a change of size. Unlike setOffset, this leaves a
    // fling its speed.
    if (object().childCount() > 0) MoveTo(offset());
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    dragging_ = true;
    velocity_ = 0;
    lastOffset_ = offset();
    // The place in the content that was pressed; OnDrag keeps it under the pointer.
    grip_ = offset() + Along(rect().ScreenToLocal(pointer.pressPosition));
}

void ScrollView::OnDrag(const Pointer& pointer) {
    MoveTo(grip_ - Along(rect().ScreenToLocal(pointer.position)));
}

void ScrollView::OnWheel(float notches) {
    setOffset(offset() - notches * kUnitsPerNotch);
}

void ScrollView::OnFrame() {
    const float seconds = deltaTime();
    if (dragging_ && seconds > 0) {
        const float moved = offset() - std::exchange(lastOffset_, offset());
        // Eased over frames, so a pointer held still before the release leaves little speed to
        // fling with.
        Ease(velocity_, moved / seconds, kSpeedSmoothingPerSecond * seconds);
    } else if (std::abs(velocity_) > kRestUnitsPerSecond) {
        MoveTo(offset() + velocity_ * seconds);
        // The power makes the slowing independent of frame rate: 1000 units a second become 60
        // after one second.
        velocity_ *= std::pow(kGlide, seconds);
    }
}

}  // namespace engine
