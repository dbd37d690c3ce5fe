/*
 * Gathers the graphics of all canvases into one overlay of vertices, indices and batches.
 * BuildOverlay visits the widgets in order, and AddGraphic skips what can't be seen, fetches the
 * quads, moves them to the screen and appends them. The order of visits is the order of drawing,
 * which limits what can share a batch.
 */
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_tree.h"

namespace engine {
namespace {

/// A graphic is built for its canvas's scale, or for twice that once it is magnified this much. Following every step
/// of an animation would draw its glyphs anew each frame.
constexpr float kMagnifiedFrom = 1.35f;
/// Italics, outlines and shadows reach beyond a graphic's rectangle by less than this.
constexpr float kOverhangUnits = 32;

bool IsOutOfSight(const Graphic& graphic, const Placement& placement, float canvasScale) {
    if (placement.tint.a <= 0) return true;
    const Rect sight = placement.clip.value_or(Rect{{0, 0}, host().screenSize()});
    const Rect bounds = BoundsOnScreen(graphic.rect());
    // The gap is negative on an axis where the two overlap. At scale 1 a graphic beginning 40
    // pixels right of the screen is out of sight; at scale 2 the margin is 64 and it stays.
    const vec2 gap = glm::max(sight.min - bounds.max, bounds.min - sight.max);
    return std::max(gap.x, gap.y) > kOverhangUnits * canvasScale;
}

Overlay::Batch& BatchFor(Overlay& overlay, Overlay::Batch wanted) {
    if (!overlay.batches.empty()) {
        // Only the last batch may be joined: adding to an earlier one would draw the graphic
        // beneath things that came before it.
        Overlay::Batch& last = overlay.batches.back();
        if (last.texture == wanted.texture && last.material == wanted.material && last.clip == wanted.clip) return last;
    }
    wanted.firstIndex = static_cast<std::uint32_t>(overlay.indices.size());
    return overlay.batches.emplace_back(std::move(wanted));
}

void AddGraphic(Overlay& overlay, Graphic& graphic, const Placement& placement, float canvasScale) {
    // Tested before quads is called, so unseen graphics cost no rebuild.
    if (graphic.color().a <= 0 || IsOutOfSight(graphic, placement, canvasScale)) return;
    const mat4& world = graphic.object().worldMatrix();
    // On a canvas of scale 2 the limit is 2.7, so a graphic whose up axis is 3 long is built for 4
    // pixels to the unit.
    const bool magnified = glm::length(vec2(world[1])) > kMagnifiedFrom * canvasScale;
    const Quads& quads = graphic.quads(canvasScale * (magnified ? 2 : 1));
    if (quads.vertices.empty()) return;

    const vec2 right = vec2(world[0]) * placement.zoom;
    const vec2 up = vec2(world[1]) * placement.zoom;
    vec2 origin = vec2(world[3]) * placement.zoom + placement.shift;
    // Rounded after zoom and shift, as only then is it the row on the screen.
    if (graphic.snapsToPixels()) origin.y = std::round(origin.y);

    // Follows the test for empty quads, so that no batch is left without indices.
    Overlay::Batch& batch = BatchFor(overlay, {quads.texture, graphic.material, placement.clip});
    const auto first = static_cast<std::uint32_t>(overlay.vertices.size());
    for (const OverlayVertex& vertex : quads.vertices) {
        overlay.vertices.push_back(
            {origin + right * vertex.position.x + up * vertex.position.y, vertex.uv, vertex.color * placement.tint});
    }
    // Indices count from the start of the whole overlay, not of the batch. Each four becomes two
    // triangles that share the diagonal from corner 0 to corner 2.
    for (std::uint32_t quad = first; quad + 4 <= overlay.vertices.size(); quad += 4) {
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) overlay.indices.push_back(quad + corner);
        batch.indexCount += 6;
    }
}

}  // namespace

Overlay BuildOverlay() {
    Overlay overlay;
    for (const auto& canvas : Canvas::All()) {
        const float scale = canvas->scaleFactor();
        VisitWidgets(*canvas, [&](Widget& widget, const Placement& placement) {
            auto* graphic = dynamic_cast<Graphic*>(&widget);
            if (graphic) Guarded([&] { AddGraphic(overlay, *graphic, placement, scale); });
        });
    }
    return overlay;
}

}  // namespace engine
