/*
 * Turns a path of names into an object of the scene tree, and a widget into a screen point that a
 * touch can use. FindObject() reports failure with an empty handle; the other two entry points
 * throw a message that names the cause. PointToTouch() asks the UI system what each candidate
 * point hits, so its answer holds only for the current frame's layout.
 */
#include "playtest/finder.h"

#include <stdexcept>

#include "engine/core/scene.h"
#include "engine/host/host.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_system.h"

namespace playtest {
namespace {

using namespace engine;

// Depth first, in child order. A doomed object, or a hidden one under Reach::Visible, is passed
// over together with everything below it.
Handle<Object> Search(const std::vector<Handle<Object>>& objects, std::string_view path, Reach reach) {
    const std::size_t slash = path.find('/');
    for (const auto& object : objects) {
        if (object->doomed() || (reach == Reach::Visible && !object->visible())) continue;
        // Without a slash, `slash` is npos and substr(0, npos) is the whole path, so the last name
        // needs no separate case.
        if (object->name() == path.substr(0, slash)) {
            if (slash == path.npos) return object;
            if (auto found = Search(object->children(), path.substr(slash + 1), reach)) return found;
        }
        if (auto found = Search(object->children(), path, reach)) return found;
    }
    return nullptr;
}

std::string PathOf(const Object& object) {
    return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : object.name();
}

/// The middle first, then a grid: part of a widget may lie under something else or off the screen.
std::vector<vec2> PointsToTry(const Rect& area) {
    const Rect onScreen{glm::max(area.min, vec2(0)), glm::min(area.max, vec2(host().screenSize()))};
    // A widget wholly past an edge leaves a clipped rectangle with a negative size; the empty list
    // tells PointToTouch() so.
    if (onScreen.size().x <= 0 || onScreen.size().y <= 0) return {};
    std::vector<vec2> points;
    // Gives 25 points. For a 200x100 area at the origin they begin (100, 50), (60, 50), (140, 50).
    for (const float y : {0.5f, 0.3f, 0.7f, 0.05f, 0.95f}) {
        for (const float x : {0.5f, 0.3f, 0.7f, 0.05f, 0.95f})
            points.push_back(onScreen.min + onScreen.size() * vec2(x, y));
    }
    return points;
}

}  // namespace

Handle<Object> FindObject(std::string_view path, Reach reach) {
    return Search(RootObjects(), path, reach);
}

Object& VisibleObject(const std::string& path) {
    if (const auto object = FindObject(path)) return *object;
    throw std::runtime_error(path + (FindObject(path, Reach::All) ? " is hidden" : " does not exist"));
}

vec2 PointToTouch(Object& widget) {
    const auto handler = widget.GetAbove<PointerHandler>();
    if (!handler) throw std::runtime_error(widget.name() + " takes no touches");
    if (!handler->interactable() || !handler->running()) throw std::runtime_error(widget.name() + " is disabled");

    const std::vector<vec2> points = PointsToTry(ScreenRect(widget));
    if (points.empty()) throw std::runtime_error(widget.name() + " is off the screen");
    for (const vec2& point : points) {
        // The handler may sit on an object above the widget, so the hit is compared with the
        // handler's object.
        if (HandlerAt(point) == handler->object()) return point;
    }
    const auto cover = HitTest(points.front());
    throw std::runtime_error(widget.name() + (cover ? " is covered by " + PathOf(*cover) : " is out of reach"));
}

}  // namespace playtest
