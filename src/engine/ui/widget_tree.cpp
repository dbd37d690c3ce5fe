/*
 * Walks the widgets of a canvas for whoever draws them or looks for the one under a pointer.
 * VisitWidgets first settles the layouts, children before parents, then goes down from the root,
 * parents before children, with a Placement that gathers tint, zoom, clip and pointer rules on the
 * way. HitTest uses this same walk, so what is hit follows the order and the clips of what is
 * visited.
 */
#include "engine/ui/widget_tree.h"

#include "engine/core/log.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

template <class Visit>
void ForEachWidgetOn(const Object& object, Visit visit) {
    // By index: a widget adds its UiRect when it first needs one.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        auto* widget = dynamic_cast<Widget*>(object.components()[i].get());
        if (widget && widget->running()) visit(*widget);
    }
}

// Takes the parent's placement by value, so what an object adds reaches its descendants but not
// its siblings.
Placement Place(Object& object, Placement placement) {
    Look look;
    ForEachWidgetOn(object, [&](Widget& widget) { widget.Adjust(look); });
    placement.tint = placement.tint * look.tint;
    placement.takesPointers &= look.takesPointers;
    if (look.scale != 1) {
        // Keeps the middle where it was: with the centre at 100, scale 0.9 and zoom 1, the shift
        // is 10, and 100 * 0.9 + 10 is 100 again. It needs the zoom from above, so it must precede
        // the next line.
        placement.shift += BoundsOnScreen(UiRect::Of(object)).centre() * (placement.zoom * (1 - look.scale));
        placement.zoom *= look.scale;
    }
    if (look.clips) {
        const Rect own = BoundsOnScreen(UiRect::Of(object));
        const Rect outer = placement.clip.value_or(own);
        const vec2 min = glm::max(own.min, outer.min);
        // Where two clips do not meet, the outer max keeps the result empty, not inverted: 0 to 10
        // within 20 to 30 gives 20 to 20.
        placement.clip = {min, glm::max(min, glm::min(own.max, outer.max))};
    }
    return placement;
}

void Walk(Object& object, const Placement& above, const std::function<void(Widget&, const Placement&)>& visit) {
    if (!object.visible()) return;
    const Placement placement = Place(object, above);
    ForEachWidgetOn(object, [&](Widget& widget) { visit(widget, placement); });
    for (int i = 0; i < object.childCount(); ++i) Walk(object.child(i), placement, visit);
}

void Settle(Canvas& canvas) {
    canvas.Fit();
    ArrangeWidgets(canvas.object());
}

bool StopsPointer(Widget& widget, const Placement& placement, vec2 point) {
    if (!placement.takesPointers || (placement.clip && !placement.clip->Contains(point))) return false;
    if (!widget.stopsPointers()) return false;
    const UiRect& rect = widget.rect();
    // The upright bounds are only a first sieve; the test in local space is exact for rotated
    // widgets. The bounds also matter at scale 0, where ScreenToLocal gives the pivot, which the
    // rectangle may well contain.
    return BoundsOnScreen(rect).Contains(point) && rect.rect().Contains(rect.ScreenToLocal(point));
}

}  // namespace

void ArrangeWidgets(Object& root) {
    if (!root.visible()) return;
    // Children first, so that a parent's layout can build on sizes they have already settled.
    for (int i = 0; i < root.childCount(); ++i) ArrangeWidgets(root.child(i));
    ForEachWidgetOn(root, [](Widget& widget) { Guarded([&] { widget.Arrange(); }); });
}

void VisitWidgets(Canvas& canvas, const std::function<void(Widget&, const Placement&)>& visit) {
    Settle(canvas);
    Walk(canvas.object(), {}, visit);
}

Rect BoundsOnScreen(const UiRect& rect) {
    const mat4& world = rect.object().worldMatrix();
    const vec2 middle = world * vec4(rect.rect().centre(), 0, 1);
    const vec2 half = rect.rect().size() / 2.0f;
    // Adds up how far both half sides reach along each screen axis: a square of 100 turned by 45
    // degrees reaches about 70.7 each way.
    const vec2 reach = glm::abs(vec2(world[0])) * half.x + glm::abs(vec2(world[1])) * half.y;
    return {middle - reach, middle + reach};
}

Rect ScreenRect(Object& object) {
    // Without a canvas above there is nothing to settle, and the rectangle is read as it stands.
    if (const auto canvas = object.GetAbove<Canvas>()) Settle(*canvas);
    return BoundsOnScreen(UiRect::Of(object));
}

Handle<Object> HitTest(vec2 screenPoint) {
    Handle<Object> topmost;
    for (const auto& canvas : Canvas::All()) {
        const auto raycaster = canvas->object().Get<Raycaster>();
        if (!raycaster || !raycaster->enabled()) continue;
        VisitWidgets(*canvas, [&](Widget& widget, const Placement& placement) {
            // Each hit replaces the one before, so the last visited wins: children over parents,
            // later siblings over earlier ones, and later canvases over earlier ones.
            if (StopsPointer(widget, placement, screenPoint)) topmost = widget.object();
        });
    }
    return topmost;
}

}  // namespace engine
