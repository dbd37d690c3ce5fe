/*
 * Builds one half of a vehicle and mirrors it on the way out. The constructor lofts the shells of
 * body and cabin and cuts the wheel arches; later calls project flat figures onto those shells or
 * add solid parts, mostly gathered in parts_, until Body joins everything. Shows decides by level
 * of detail what is left out or simplified, and LiftOf keeps stacked patches apart. Lamps and
 * exhausts also record their positions, and wheels are added to a mesh separately.
 */
#include "content/cars/body/coachwork.h"

#include "content/modelling/outlines.h"

namespace content {
namespace {

constexpr float kArchGap = 0.04f;

/// Turns an outline in (z, y) into a slab between two places along x.
void AddSlab(MeshBuilder& mesh, const Outline& profile, float fromX, float toX, float creaseDegrees = 30) {
    // Extrude works along z. Turning by -90 degrees about y takes the outline's first coordinate
    // to z and a depth d to x = -d, hence the swapped and negated limits: 0 to 0.8 is extruded
    // from -0.8 to 0.
    mesh.At({.angles = {0, -90, 0}}, [&] { mesh.Extrude(profile, -toX, -fromX, creaseDegrees); });
}

}  // namespace

Figure Oblong(View view, vec2 from, vec2 to, float rounding) {
    return {view, {from, {to.x, from.y}, to, {from.x, to.y}}, rounding};
}

// The lofts read shape_, as the parameter has been moved from; shape_ must therefore be
// initialised before body_.
Coachwork::Coachwork(BodyShape shape, const Surface& paint, Detail detail)
    : shape_(std::move(shape)), paint_(paint), detail_(detail), body_(LoftBody(shape_, paint, detail)) {
    if (shape_.cabin) cabin_ = LoftCabin(shape_, paint, detail);
    if (!Shows(Detail::Traffic)) return;
    for (const float axle : {shape_.rearAxle, shape_.frontAxle}) {
        if (axle > shape_.tail.z && axle < shape_.nose.z) CutArch(axle);
    }
}

void Coachwork::CutArch(float axle) {
    const float radius = shape_.wheelRadius + kArchGap;
    const vec2 hub(axle, shape_.wheelRadius);
    const int steps = Shows(Detail::Showroom) ? 18 : Shows(Detail::Race) ? 10 : 5;
    // The arch carries on below the hub until it is 0.01 above the floor. With a wheel radius of
    // 0.34 and a floor of 0.17, asin(0.16 / 0.38) gives about 25 degrees, so the arc runs from -25
    // to 205.
    const float below = engine::Degrees(std::asin((hub.y - shape_.floor - 0.01f) / radius));
    const Outline arch = Arc(hub, vec2(radius), -below, 180 + below, steps);
    if (!Shows(Detail::Race)) {
        Outline shade = Arc(hub, vec2(radius + 0.03f), -below - 5, 185 + below, steps + 1);
        body_.Project(parts_.Use(kVoid), View::Side, shade, LiftOf(2.5f));
        return;
    }

    const float wellX = shape_.width / 2 - kTyreWidth - 0.08f;
    Path outer, lip, edge, well;
    for (const vec2& point : arch) {
        const vec2 outward = (point - hub) / radius;
        const auto onFlank = [&](float beyond, float proud) {
            const vec2 place = point + outward * beyond;
            return vec3(PointAt(View::Side, place).x + proud, place.y, place.x);
        };
        // Three rings follow the arch: the outer one lies almost flush with the flank, the lip
        // stands out farthest, and the edge turns in to a slightly smaller radius. Lofted together
        // they form a raised rim.
        outer.push_back(onFlank(0.04f, 0.001f));
        lip.push_back(onFlank(0.012f, 0.014f));
        edge.push_back(onFlank(-0.006f, 0.012f));
        // Kept 0.1 under the height of the centre line, so that the top of the well does not come
        // through the bodywork.
        well.emplace_back(wellX, std::min(point.y, CurveAt(shape_.spine, point.x) - 0.1f), point.x);
    }
    parts_.Use(paint_.Shaded(0.92f)).Loft({edge, lip, outer}, {.creaseDegrees = 80});
    parts_.Use(kVoid).Loft({well, edge});
    parts_.Polygon(Path(well.rbegin(), well.rend()));

    // Two points at height 0 take the hole past the floor, so the arch is open at the bottom.
    Outline hole = arch;
    hole.insert(hole.end(), {{arch.back().x, 0}, {arch.front().x, 0}});
    body_.CutSide(hole, wellX + 0.1f);
}

Figure Coachwork::Round(View view, vec2 centre, vec2 radii) const {
    constexpr int kSides[] = {4, 8, 10, 20};
    return {view, Ellipse(centre, radii, kSides[static_cast<int>(detail_)])};
}

Outline Coachwork::Trace(const Figure& figure) const {
    Outline outline = figure.outline;
    if (figure.rounding == 0 || !Shows(Detail::Race)) return outline;
    // Both ends at x = 0 mean that the figure is half of one that crosses the middle. In a side
    // view the first coordinate is z, where 0 means nothing special.
    if (outline.front().x == 0 && outline.back().x == 0 && figure.view != View::Side) {
        // Carried on over the middle, these two corners are rounded where nothing shows them.
        outline.front().x = outline.back().x = -2 * figure.rounding;
    }
    return Rounded(outline, figure.rounding, Shows(Detail::Showroom) ? 3 : 2);
}

// Layer 2 stands 0.003 off the surface in the showroom and 0.04 on a distant model; a higher layer
// covers a lower one.
float Coachwork::LiftOf(float layer) const {
    // The farther off a model is seen, the wider the gap that the depth buffer needs.
    constexpr float kLayerHeights[] = {0.02f, 0.005f, 0.0025f, 0.0015f};
    return layer * kLayerHeights[static_cast<int>(detail_)];
}

void Coachwork::Patch(const Figure& figure, const Surface& surface, int layer) {
    constexpr float kLeastDistantArea = 0.3f;
    // Small patches are dropped from distant models: 0.5 by 0.4 has an area of 0.2 and goes, 1 by
    // 0.4 stays. The sign of the area depends on the outline's direction, hence the abs.
    if (!Shows(Detail::Traffic) && std::abs(SignedArea(figure.outline)) < kLeastDistantArea) return;
    body_.Project(parts_.Use(surface), figure.view, Trace(figure), LiftOf(layer));
}

void Coachwork::CabinPatch(const Figure& figure, const Surface& surface, int layer) {
    if (Shows(Detail::Traffic)) cabin_.Project(parts_.Use(surface), figure.view, Trace(figure), LiftOf(layer));
}

void Coachwork::Stripe(View view, const Outline& line, float width, const Surface& surface, int layer) {
    Patch({view, Band(line, width)}, surface, layer);
}

void Coachwork::Seam(View view, const Outline& line) {
    if (Shows(Detail::Showroom)) Stripe(view, line, 0.008f, {paint_.Shaded(0.25f).color}, 2);
}

void Coachwork::Grille(const Figure& figure, int slats, const Surface& slat, std::optional<Surface> frame) {
    constexpr float kFrameWidth = 0.016f;
    const Outline outline = Anticlockwise(Trace(figure));
    const Rect box = BoundsOf(outline);
    if (frame && Shows(Detail::Race)) {
        Outline framed = outline;
        // A point on the box's edge is half the box's size from the centre, so this moves it out
        // by just kFrameWidth whatever the proportions. The box must have a size in both
        // directions.
        for (vec2& point : framed) point += (point - box.centre()) * (2 * kFrameWidth) / box.size();
        Patch({figure.view, framed}, *frame, 2);
    }
    Patch({figure.view, outline}, kVoid, 3);
    if (!Shows(Detail::Race)) return;
    if (!Shows(Detail::Showroom)) slats = std::min(slats, 1);
    // In the showroom, an opening 0.2 high with 3 slats has a pitch of 0.05, and each slat is
    // 0.016 thick because half is capped at 0.008.
    const float pitch = box.size().y / (slats + 1), half = std::min(pitch * 0.17f, 0.008f);
    for (int index = 1; index <= slats; ++index) {
        const float y = box.min.y + pitch * index;
        // The first cut keeps what is above the slat's lower edge. The second line runs the other
        // way and keeps what is below the upper edge, so the slat ends where the opening does.
        const Outline above = LeftOf(outline, {0, y - half}, {1, y - half});
        Patch({figure.view, LeftOf(above, {1, y + half}, {0, y + half})}, slat, 4);
    }
}

void Coachwork::Headlamp(const Figure& figure, int layer) {
    const Outline outline = Trace(figure);
    // Only in the showroom are the lights ever off.
    const bool switched = Shows(Detail::Showroom);
    body_.Project(parts_.Use(switched ? kLens : kHeadlight), figure.view, outline, LiftOf(layer));
    // The lit copy goes into a mesh of its own, 0.7 of a layer above the lens, so that it covers
    // the lens when that mesh is drawn.
    if (switched) body_.Project(litHeadlamps_.Use(kHeadlight), figure.view, outline, LiftOf(layer + 0.7f));
    headlamps_.push_back(PointAt(figure.view, BoundsOf(figure.outline).centre()));
}

void Coachwork::TailLamp(const Figure& figure, int layer) {
    body_.Project(parts_.Use(kTailLight), figure.view, Trace(figure), LiftOf(layer));
    tailLamps_.push_back(PointAt(figure.view, BoundsOf(figure.outline).centre()));
}

void Coachwork::TailLamp(vec3 centre, vec2 size) {
    parts_.Use(kTailLight).Panel(centre - vec3(0, 0, LiftOf(3)), size);
    tailLamps_.push_back(centre);
}

void Coachwork::NumberPlate(vec3 centre) {
    if (!Shows(Detail::Traffic)) return;
    // Half a plate: with the centre at x = 0 it covers 0 to 0.25, and mirroring makes it 0.5 wide,
    // with six marks from the three below.
    parts_.Use(kNumberPlate).Panel(centre + vec3(0.125f, 0, -0.025f), {0.25f, 0.125f});
    for (const float x : {0.055f, 0.12f, 0.185f}) {
        parts_.Use(kGunmetal.color).Panel(centre + vec3(x, 0, -0.032f), {0.04f, 0.065f});
    }
}

// Needs a cabin unless the model is a distant one, as does DoorMirror.
void Coachwork::SideWindows(const Surface& frame) {
    if (!Shows(Detail::Traffic)) return;
    const Outline glass = Anticlockwise(content::SideWindows(shape_, detail_, 0));
    if (Shows(Detail::Race)) CabinPatch({View::Side, content::SideWindows(shape_, detail_, 0.016f)}, frame, 1);
    CabinPatch({View::Side, glass}, kGlass.Shaded(1.3f), 2);
    for (const float z : shape_.cabin->posts) {
        // The two cuts leave a strip 0.08 wide along z that leans back as it rises, by 0.12 for
        // each unit of height.
        const Outline ahead = LeftOf(glass, {z - 0.2f, 2}, {z + 0.04f, 0});
        CabinPatch({View::Side, LeftOf(ahead, {z + 0.12f, 0}, {z - 0.12f, 2})}, kVoid, 3);
    }
}

void Coachwork::Door(float back, float front) {
    if (!Shows(Detail::Showroom)) return;
    const float sill = shape_.floor + 0.1f, top = BeltAt(shape_, back);
    Seam(View::Side, {{back, top},
                      {back, top - 0.25f},
                      {back + 0.08f, sill + 0.1f},
                      {back + 0.18f, sill},
                      {front - 0.06f, sill},
                      {front, sill + 0.08f},
                      {front + 0.02f, top - 0.25f},
                      {front - 0.03f, BeltAt(shape_, front)}});
    DoorHandle(back + 0.17f);
}

void Coachwork::DoorHandle(float z) {
    if (!Shows(Detail::Showroom)) return;
    const vec3 handle = PointAt(View::Side, {z, BeltAt(shape_, z) - 0.15f});
    Patch(Round(View::Side, {handle.z, handle.y - 0.008f}, {0.06f, 0.03f}), {paint_.Shaded(0.45f).color}, 2);
    parts_.Use(paint_).Sphere(handle + vec3(0.008f, 0, 0), {0.016f, 0.014f, 0.09f}, 6);
}

void Coachwork::DoorMirror(const Surface& cap) {
    if (!Shows(Detail::Traffic)) return;
    const float z = shape_.cabin->cowl - 0.48f;
    const vec3 foot(shape_.cabin->baseWidth / 2, BeltAt(shape_, z), z), head = foot + vec3(0.16f, 0.085f, -0.02f);
    if (!Shows(Detail::Race)) return parts_.Use(cap).Box(head - vec3(0.04f, 0, 0), {0.22f, 0.12f, 0.07f});

    parts_.Use(kGlossBlack).Cylinder(foot - vec3(0, 0.03f, 0), head, 0.025f, 0.016f, 5, false);
    const auto section = [&](float size, float ahead) {
        const Outline rim = RoundedRect({}, vec2(0.19f, 0.1f) * size, 0.04f * size, Shows(Detail::Showroom) ? 3 : 1);
        return AtDepth(rim, ahead);
    };
    parts_.At({head, {0, 12, 6}}, [&] {
        const Path glass = section(0.94f, -0.035f);
        parts_.Use(cap).Loft({glass, section(1, -0.01f), section(0.75f, 0.04f), section(0, 0.06f)},
                             {.closed = true, .creaseDegrees = 80});
        parts_.Use(kLens).Polygon(Path(glass.rbegin(), glass.rend()));
    });
}

void Coachwork::Scoop(float z, vec2 mouth, const Surface& surface) {
    if (!Shows(Detail::Race)) return;
    const auto section = [&](float at, float height) {
        const float y = CurveAt(shape_.spine, at), half = mouth.x / 2;
        // Runs from the foot, sunk 0.03 below the centre line's height, to the top and in to the
        // middle; mirroring supplies the other half.
        return AtDepth({{half + 0.03f, y - 0.03f}, {half - 0.02f, y + height}, {0, y + height}}, at);
    };
    Path opening = section(z, mouth.y);
    parts_.Use(surface).Loft({section(z - 0.65f, 0), section(z - 0.3f, mouth.y * 0.7f), opening},
                             {.creaseDegrees = 30});
    opening.emplace_back(0, opening.front().y, z);
    parts_.Use(kVoid).Polygon(opening);
}

void Coachwork::Exhaust(vec2 place, vec2 radii) {
    if (!Shows(Detail::Race)) return;
    const int sides = Shows(Detail::Showroom) ? 14 : 8;
    exhausts_.push_back(PointAt(View::Rear, place));
    // Turned so that the lathe's axis points to the rear. Only the two cross directions are
    // scaled, so a profile radius of 1 becomes the wanted ellipse and the pipe's length stays as
    // written.
    parts_.At({exhausts_.back(), {-90, 0, 0}, {radii.x, 1, radii.y}}, [&] {
        parts_.Use(kChrome).Lathe({{1, -0.08f}, {1, 0.05f}, {0.8f, 0.05f}}, sides, 60);
        parts_.Use(kVoid).Lathe({{0.8f, 0.05f}, {0, 0.035f}}, sides);
    });
}

void Coachwork::Splitter(float reach, const Surface& surface) {
    if (!Shows(Detail::Race)) return;
    const float y = shape_.floor + shape_.nose.lift, side = shape_.width / 2;
    const float back = shape_.frontAxle + shape_.wheelRadius + kArchGap;
    Outline plan{{0, back}};
    for (const float part : {0.0f, 0.25f, 0.5f, 0.7f, 0.84f}) {
        plan.emplace_back((side + reach) * part, PointAt(View::Front, {side * part, y + 0.06f}).z + reach);
    }
    plan.insert(plan.end(), {{side - 0.02f, glm::mix(back, plan.back().y, 0.5f)}, {side, back}});
    // The plan is drawn in (x, z) and turned flat, which negates heights: the slab reaches from
    // 0.02 below y to 0.012 above it.
    parts_.At({.angles = {90, 0, 0}}, [&] { parts_.Use(surface).Extrude(plan, -y - 0.012f, -y + 0.02f); });
}

void Coachwork::Skirt(const Surface& surface) {
    if (!Shows(Detail::Race)) return;
    const float clear = shape_.wheelRadius + kArchGap, side = shape_.width / 2 - 0.01f, y = shape_.floor;
    parts_.Use(surface).Extrude(
        {{side - 0.25f, y - 0.02f}, {side, y - 0.02f}, {side, y + 0.01f}, {side - 0.25f, y + 0.16f}},
        shape_.rearAxle + clear, shape_.frontAxle - clear);
}

void Coachwork::Diffuser(float halfWidth, float top, int fins) {
    Patch({View::Rear, {{0, 0}, {halfWidth + 0.16f, 0}, {halfWidth, top}, {0, top}}, 0.06f}, kCarbon);
    if (!Shows(Detail::Race)) return;
    const float bottom = shape_.floor + 0.01f, height = bottom + shape_.tail.lift + 0.07f;
    for (int fin = 0; fin < fins; ++fin) {
        // Spread evenly over the inner three quarters: 3 fins with a half width of 0.6 stand at
        // 0.075, 0.225 and 0.375, and again on the other side.
        const float x = halfWidth * 0.75f * (fin + 0.5f) / fins, z = PointAt(View::Rear, {x, height}).z - 0.03f;
        AddSlab(parts_.Use(kCarbon), {{z, height}, {z + 0.02f, bottom}, {z + 0.5f, bottom}}, x - 0.008f, x + 0.008f);
    }
}

void Coachwork::Spoiler(float z, float span, float height, const Surface& surface) {
    if (!Shows(Detail::Traffic)) return;
    // A spoiler that starts ahead of the cabin's back follows the cabin's shell, any other the
    // body's.
    const Shell& base = shape_.cabin && z > shape_.cabin->back ? cabin_ : body_;
    const int steps = Shows(Detail::Race) ? 5 : 2;
    std::vector<Path> sections;
    for (int step = 0; step <= steps; ++step) {
        // The square root draws the sections together toward the tip: with 5 steps, 0, 0.45, 0.63,
        // 0.77, 0.89 and 1. At the tip the edge falls back to the foot, so the lip runs out there.
        const float part = std::sqrt(1.0f * step / steps), x = span / 2 * part;
        const float back = z + shape_.tail.sweep * 0.7f * part * part;
        const vec3 foot = base.PointAt(View::Top, {x, back + 0.05f}), toe = base.PointAt(View::Top, {x, back + 0.24f});
        const vec3 edge = step < steps ? vec3(x, toe.y + height, back - 0.05f) : foot;
        sections.push_back({foot - vec3(0, 0.01f, 0), edge - vec3(0, 0.014f, 0), edge, toe});
    }
    parts_.Use(surface).Loft(sections, {.creaseDegrees = 40});
}

void Coachwork::Wing(vec2 trailingEdge, float span, float chord, float strutX, const Surface& surface, float endPlate) {
    if (!Shows(Detail::Traffic)) return;
    const auto at = [&](float ahead, float up) { return trailingEdge + vec2(ahead, up) * chord; };
    AddSlab(parts_.Use(surface),
            {at(0, 0), at(0.02f, -0.05f), at(0.5f, -0.2f), at(0.92f, -0.2f), at(1, -0.15f), at(0.9f, -0.1f),
             at(0.45f, -0.09f)},
            0, span / 2, 45);
    if (endPlate > 0) {
        const float depth = endPlate / chord;
        AddSlab(parts_, {at(-0.08f, 0.1f), at(0.05f, -depth), at(1.05f, -depth), at(0.95f, -0.04f)}, span / 2,
                span / 2 + 0.016f);
    }
    // The foot stands 0.12 ahead of the top and 0.04 inside the body, so that no gap shows.
    const vec2 top = at(0.55f, -0.15f), foot(top.x + 0.12f, PointAt(View::Top, {strutX, top.x + 0.12f}).y - 0.04f);
    const vec2 along(0.06f, 0);
    AddSlab(parts_.Use(kCarbon), {top - along, foot - along, foot + along * 1.6f, top + along}, strutX - 0.012f,
            strutX + 0.012f);
}

MeshBuilder Coachwork::Body() const {
    MeshBuilder mesh;
    mesh.Mirrored([&] {
        body_.AddTo(mesh);
        cabin_.AddTo(mesh);
        mesh.Append(parts_);
    });
    return mesh;
}

void Coachwork::AddWheels(MeshBuilder& mesh, const WheelStyle& style, const std::vector<float>& axles) const {
    MeshBuilder wheel;
    AddWheel(wheel, style, shape_.wheelRadius, detail_);
    for (const float axle : axles) {
        mesh.Mirrored([&] { mesh.At({WheelCentre(axle)}, [&] { mesh.Append(wheel); }); });
    }
}

MeshBuilder Coachwork::LitHeadlamps() const {
    MeshBuilder mesh;
    mesh.Mirrored([&] { mesh.Append(litHeadlamps_); });
    return mesh;
}

vec3 Coachwork::WheelCentre(float axle) const {
    // Where no arch is cut, the wheel must stand clear of the flank to show.
    const float proud = Shows(Detail::Race) ? -0.012f : 0.02f;
    // With an arch, the tyre's outer face lies 0.012 inside the flank, which leaves 0.068 between
    // its inner face and the wall of the well.
    return {shape_.width / 2 + proud - kTyreWidth / 2, shape_.wheelRadius, axle};
}

}  // namespace content
