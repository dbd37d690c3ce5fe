/*
 * Keeps each canvas as large as the screen, measured in its own scaled units, and lists the
 * running ones in drawing order. Canvases register themselves on creation, and destroyed ones are
 * dropped when the list is next asked for.
 */
#include "engine/ui/canvas.h"

#include "engine/core/local.h"
#include "engine/host/host.h"

namespace engine {
namespace {

struct Canvases {
    std::vector<Handle<Canvas>> created;
};

vec2 ScreenSize() {
    // At least one pixel each way, so that a screen of size zero leads to no division by zero.
    return glm::max(host().screenSize(), ivec2(1));
}

}  // namespace

std::vector<Handle<Canvas>> Canvas::All() {
    auto& created = Local<Canvases>().created;
    std::erase(created, nullptr);
    auto running = created;
    std::erase_if(running, [](const auto& canvas) { return !canvas->running(); });
    // Stable, so canvases of equal order stay in the order of their creation.
    std::stable_sort(running.begin(), running.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    return running;
}

float Canvas::scaleFactor() const {
    const auto scaler = object().Get<CanvasScaler>();
    if (!scaler) return 1;
    const vec2 ratio = ScreenSize() / scaler->referenceResolution;
    if (!scaler->matchWidthOrHeight) return std::min(ratio.x, ratio.y);
    // On a 2400 by 1080 screen with a 1920 by 1080 reference the ratios are 1.25 and 1, so a match
    // of 0.5 gives about 1.12.
    return ratio.x * std::pow(ratio.y / ratio.x, *scaler->matchWidthOrHeight);
}

void Canvas::Fit() {
    const float scale = scaleFactor();
    const vec3 middle(ScreenSize() / 2.0f, 0);
    rect().setSize(ScreenSize() / scale);
    // Placing it anew would make every widget work out its matrix again.
    if (object().localScale() != vec3(scale)) object().setLocalScale(vec3(scale));
    if (object().position() != middle) object().setPosition(middle);
}

void Canvas::OnCreate() {
    Local<Canvases>().created.push_back(this);
    Fit();
}

void SafeArea::Arrange() {
    const Rect safe = host().safeArea();
    rect().setAnchors(safe.min / ScreenSize(), safe.max / ScreenSize());
    rect().setSize({0, 0});
}

}  // namespace engine
