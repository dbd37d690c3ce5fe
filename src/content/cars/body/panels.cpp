/*
 * Builds the skins of the body and the cabin by running a cross-section along z and joining the
 * sections into a mesh. A section goes from its lowest point on the flank to the centre line at x
 * = 0, and its number of points depends on the detail alone, so points pair up from one section to
 * the next. The heights of both skins come from `CurveAt` on the same spine, which is how the
 * cabin finds the body it stands on. The side windows come separately, as an outline in (z, y)
 * traced from the cabin's sections. Whatever deals with the cabin needs `shape.cabin` to be set.
 */
#include "content/cars/body/panels.h"

#include "content/cars/body/surfaces.h"
#include "content/modelling/outlines.h"

namespace content {
namespace {

using engine::Clamp01;

/// One of the sections that close an end, in parts of the last full section's size and of the way left to the tip.
struct CapRing {
    // A width of 0 draws the ring onto the centre line, and a `depthLeft` of 0 puts it at the
    // end's own z. The last ring of every detail has both, which closes the half skin.
    float width, height, depthLeft;
};

/// How many pieces each stretch of a skin is cut into.
struct Fineness {
    // The length aimed at, not a count. With 20, a stretch between two bends stays in one piece up
    // to a length of 30.
    float bodyStep;
    int cornerSteps;
    std::vector<CapRing> capRings;
    int cabinSteps;
};

Fineness FinenessOf(Detail detail) {
    switch (detail) {
        case Detail::Distant: return {20, 0, {{0, 0.97f, 0}}, 1};
        case Detail::Traffic: return {20, 1, {{0.88f, 0.97f, 0.05f}, {0, 0.95f, 0}}, 2};
        case Detail::Race:
            return {0.36f, 2, {{0.94f, 0.97f, 0.3f}, {0.76f, 0.92f, 0}, {0.4f, 0.87f, 0}, {0, 0.82f, 0}}, 3};
        default:
            return {0.15f,
                    4,
                    {{0.97f, 0.988f, 0.55f},
                     {0.91f, 0.96f, 0.15f},
                     {0.78f, 0.92f, 0},
                     {0.54f, 0.88f, 0},
                     {0.28f, 0.84f, 0},
                     {0, 0.8f, 0}},
                    5};
    }
}

float Square(float value) {
    return value * value;
}

// Puts two points in place of each inner corner, a quarter of the way to its neighbours. The first
// and last points stay, so a section still ends exactly on the centre line. Nine points become 2 +
// 7 * 2 = 16.
Outline CutCorners(const Outline& line) {
    Outline cut{line.front()};
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        cut.push_back(glm::mix(line[i], line[i - 1], 0.25f));
        cut.push_back(glm::mix(line[i], line[i + 1], 0.25f));
    }
    cut.push_back(line.back());
    return cut;
}

class BodyLoft {
public:
    BodyLoft(const BodyShape& shape, Detail detail) : shape_(shape), detail_(detail), fine_(FinenessOf(detail)) {}

    // Runs from the tail's tip to the nose's. `End` works from the corner outward, so the tail's
    // sections have to be reversed first.
    std::vector<Path> Sections() const {
        std::vector<Path> sections = End(shape_.tail, -1);
        std::reverse(sections.begin(), sections.end());
        for (const float z : Stations()) sections.push_back(AtDepth(Section(z, 0), z));
        for (Path& section : End(shape_.nose, 1)) sections.push_back(std::move(section));
        for (Path& section : sections) {
            // The flare comes last because it depends on how far a point is from the axles, which
            // the sweep still changes.
            for (vec3& point : section) point = Flared(Swept(Swept(point, shape_.tail, -1), shape_.nose, 1));
        }
        return sections;
    }

private:
    /// The places between the two corners, with one at every bend of the spine.
    std::vector<float> Stations() const {
        // A bend closer than this to a corner or beyond it gets no section of its own, which
        // avoids slivers there.
        constexpr float kLeastGap = 0.08f;
        const float first = shape_.tail.z + shape_.tail.corner, last = shape_.nose.z - shape_.nose.corner;
        std::vector<float> bends;
        for (const vec2& point : shape_.spine) {
            if (point.x > first + kLeastGap && point.x < last - kLeastGap) bends.push_back(point.x);
        }
        bends.push_back(last);
        std::vector<float> stations;
        float from = first;
        for (const float to : bends) {
            // A stretch of 1 at a step of 0.36 gives 2.78, so three pieces. A stretch that rounds
            // to 0 still gets one.
            const int steps = std::max(1, static_cast<int>(std::round((to - from) / fine_.bodyStep)));
            for (int step = 1; step <= steps; ++step) stations.push_back(from + (to - from) * step / steps);
            from = to;
        }
        // The last station is the nose's corner, where `End` begins. The tail's corner is never
        // added, since the steps count from 1.
        stations.pop_back();
        return stations;
    }

    /// From the sill up the flank and over to the centre line.
    Outline Section(float z, float narrowing) const {
        const float along = Clamp01((z - shape_.rearAxle) / (shape_.frontAxle - shape_.rearAxle));
        // The flare is taken off all along and given back near the wheels by `Flared`. The waist
        // is deepest halfway between the axles and fades to nothing at both.
        const float side =
            shape_.width / 2 - shape_.flare - narrowing - shape_.waist * Square(std::sin(along * engine::kPi));
        // Raises the floor over the last unit of length before an end: by the full lift at the
        // end, and by a quarter of it half a unit away.
        const auto liftAt = [&](const BodyEnd& end) { return end.lift * Square(Clamp01(1 - std::abs(z - end.z))); };
        const float floor = shape_.floor + liftAt(shape_.tail) + liftAt(shape_.nose);
        const float top = CurveAt(shape_.spine, z), belt = BeltAt(shape_, z);
        const float crest = side - shape_.shoulder, height = belt - floor;
        const float round = std::min(0.2f, height * 0.3f);

        const vec2 sill(side - 0.03f, floor), skirt(side - 0.005f, floor + 0.07f), widest(side, belt - round);
        const vec2 door(side - shape_.hollow, floor + height * 0.36f), wing(crest, belt), centre(0, top);
        const vec2 edge(side - shape_.shoulder * 0.22f, belt - round * 0.28f);
        if (detail_ == Detail::Distant) return {sill, widest, wing, centre};
        if (detail_ == Detail::Traffic) return {sill, skirt + vec2(0, 0.05f), widest, edge, wing, centre};
        const vec2 valley(crest * 0.68f, glm::mix(belt, top, 0.8f)), crown(crest * 0.33f, top);
        return CutCorners({sill, skirt, door, widest, edge, wing, valley, crown, centre});
    }

    /// The sections round the corner, then the rings that close the end.
    std::vector<Path> End(const BodyEnd& end, float way) const {
        constexpr float kCornerDegrees = 56;
        // What is left between the last corner section and the tip, for the rings to share out.
        // With no corner steps the single section is turned by 40 degrees instead, but the one
        // ring there has no depth left, so this value drops out.
        const float tipDepth = end.corner * (1 - Direction(kCornerDegrees).y);
        std::vector<Path> sections;
        for (int step = 0; step <= fine_.cornerSteps; ++step) {
            const vec2 turn = Direction(fine_.cornerSteps > 0 ? kCornerDegrees * step / fine_.cornerSteps : 40);
            const float z = end.z - way * end.corner * (1 - turn.y);
            sections.push_back(AtDepth(Section(z, end.corner * (1 - turn.x)), z));
        }
        const Path last = sections.back();
        const float floor = last.front().y, spine = last.back().y;
        for (const CapRing& ring : fine_.capRings) {
            sections.push_back(last);
            for (vec3& point : sections.back()) {
                // Wings that stand above the spine sink to it as they close in.
                const float y = glm::mix(std::min(point.y, spine), point.y, ring.width);
                // Heights shrink toward the floor and not toward zero, so the sill stays level
                // while the end closes.
                point = {point.x * ring.width, glm::mix(floor, y, ring.height),
                         end.z - way * tipDepth * ring.depthLeft};
            }
        }
        return sections;
    }

    // Pushes a point inward from an end: by the sweep toward the sides, and by lean or tuck above
    // or below the prow. The effect is full at the tip, a quarter at 0.6 inboard and gone at 1.2,
    // so both ends can be applied to every point.
    vec3 Swept(vec3 point, const BodyEnd& end, float way) const {
        constexpr float kReach = 1.2f, kProwRadius = 0.08f;
        // A distance from the prow's height that is rounded near zero, so the prow gets a radius
        // and not a sharp edge. At 0.06 above it gives 0.1 - 0.08 = 0.02.
        const float above = point.y - end.prow, away = std::hypot(above, kProwRadius) - kProwRadius;
        const float setBack = end.sweep * Square(2 * point.x / shape_.width) + away * (above > 0 ? end.lean : end.tuck);
        point.z -= way * setBack * Square(Clamp01(1 - way * (end.z - point.z) / kReach));
        return point;
    }

    vec3 Flared(vec3 point) const {
        // The fourth power leaves the middle of the body almost alone: at half the half-width it
        // is 0.0625.
        const float outerness = Square(Square(2 * point.x / shape_.width));
        for (const float axle : {shape_.rearAxle, shape_.frontAxle}) {
            // Below the height of the axle only the distance along z counts, so the flare runs
            // straight down to the sill.
            const float gap = std::hypot(point.z - axle, std::max(point.y - shape_.wheelRadius, 0.0f));
            const float nearness = 1 - glm::smoothstep(0.05f, 0.36f, gap - shape_.wheelRadius);
            // Also fills the hollow of the doors around the wheels, fully up to a height of 0.25
            // and not at all from 0.5.
            point.x += nearness * outerness * (shape_.flare + shape_.hollow * Clamp01(2 - 4 * point.y));
        }
        return point;
    }

    const BodyShape& shape_;
    Detail detail_;
    Fineness fine_;
};

class CabinLoft {
public:
    CabinLoft(const BodyShape& shape, Detail detail)
        : steps(FinenessOf(detail).cabinSteps), shape_(shape), cabin_(*shape.cabin), detail_(detail) {
        // The cabin's ends dip this far below the spine, so that no gap opens between the two
        // skins.
        constexpr float kSunk = 0.015f;
        roof_ = {{cabin_.back, CurveAt(shape.spine, cabin_.back) - kSunk},
                 {cabin_.roofBack, cabin_.height - cabin_.roofDrop},
                 {glm::mix(cabin_.roofBack, cabin_.roofFront, 0.58f), cabin_.height},
                 {cabin_.roofFront, cabin_.height - 0.04f},
                 {cabin_.cowl, CurveAt(shape.spine, cabin_.cowl) - kSunk}};
    }

    /// Four spans of `steps` each: rear window, two of roof, and windscreen.
    std::vector<Path> Sections() const {
        std::vector<Path> sections{Section(cabin_.back)};
        for (std::size_t span = 1; span < roof_.size(); ++span) {
            for (int step = 1; step <= steps; ++step) {
                sections.push_back(Section(glm::mix(roof_[span - 1].x, roof_[span].x, 1.0f * step / steps)));
            }
        }
        return sections;
    }

    /// The points of a section between which the pillars and the roof's edge run.
    int railBottom() const { return 1; }
    // The index of `edge` in a section. In the distance it equals `railBottom`, so there are no
    // pillar strips at all.
    int railTop() const { return detail_ == Detail::Distant ? 1 : detail_ == Detail::Traffic ? 2 : 3; }

    const int steps;

private:
    Path Section(float z) const {
        constexpr float kCrown = 0.055f, kBuried = 0.16f;
        const float along = (z - cabin_.back) / (cabin_.cowl - cabin_.back);
        const float belt = BeltAt(shape_, z), top = CurveAt(roof_, z), rail = top - kCrown;
        const float taper = glm::mix(cabin_.tailWidth, 1.0f, glm::smoothstep(0.0f, 0.6f, along));
        const auto sideAt = [&](float y) {
            const float up = (y - belt) / (cabin_.height - belt);
            // Below the belt the width would go on changing with depth. The limit on `up` stops
            // that just under the belt.
            return vec2(glm::mix(cabin_.baseWidth, cabin_.roofWidth, std::max(up, -0.05f)) / 2 * taper, y);
        };
        const vec2 gutter = sideAt(rail - 0.05f), foot = sideAt(std::min(belt - 0.02f, rail - kBuried * (1 - along)));
        // Keeps the side strip from turning over where the roof comes down. At the cowl the foot
        // may lie as high as the rail, above the gutter at rail - 0.05, and the base is then put
        // at rail - 0.07.
        const vec2 base(foot.x, std::min(foot.y, gutter.y - 0.02f)), edge(gutter.x - 0.075f, rail + 0.008f);
        const auto roofAt = [&](float part) { return vec2(edge.x * part, glm::mix(top, edge.y, Square(part))); };

        Outline section{base, gutter, edge, roofAt(0.5f), roofAt(0)};
        if (detail_ == Detail::Distant) section = {base, edge, roofAt(0)};
        if (detail_ >= Detail::Race) {
            section = {base, gutter, {gutter.x - 0.028f, rail - 0.012f}, edge};
            for (const float part : {0.8f, 0.55f, 0.28f, 0.0f}) section.push_back(roofAt(part));
        }
        // Both screens curve round toward the sides.
        const float bow = CurveAt({{0, -0.14f}, {0.5f, 0.04f}, {1, 0.22f}}, along);
        Path bowed = AtDepth(section, z);
        // Moves the sides back by 0.22 at the cowl and forward by 0.14 at the rear, while the
        // centre line stays. The limit of 1 keeps a base wider than the gutter from moving farther
        // than the gutter.
        for (vec3& point : bowed) point.z -= bow * Square(std::min(point.x / gutter.x, 1.0f));
        return bowed;
    }

    const BodyShape& shape_;
    const CabinShape& cabin_;
    Detail detail_;
    Outline roof_;
};

}  // namespace

// Beyond the first and last points the value stays at theirs. Two points with the same x would
// make a chord divide by zero.
float CurveAt(const Outline& points, float x) {
    if (x <= points.front().x) return points.front().y;
    if (x >= points.back().x) return points.back().y;
    const int last = static_cast<int>(points.size()) - 1;
    int at = 0;
    while (points[at + 1].x < x) ++at;

    const auto chord = [&](int i) { return (points[i + 1].y - points[i].y) / (points[i + 1].x - points[i].x); };
    // The harmonic mean of the slopes on both sides, or level where they differ in sign, so that a
    // peak stays at its point. Slopes of 1 and 3 give 1.5.
    const auto slopeBetween = [&](int i) {
        const float before = chord(i - 1), after = chord(i);
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    };
    const auto slope = [&](int i) {
        // Two points make a straight line. This has to come first, since the end slopes below look
        // at a second chord.
        if (last == 1) return chord(0);
        if (i == 0) return (3 * chord(0) - slopeBetween(1)) / 2;
        return i == last ? (3 * chord(last - 1) - slopeBetween(last - 1)) / 2 : slopeBetween(i);
    };
    const float span = points[at + 1].x - points[at].x, t = (x - points[at].x) / span;
    return glm::mix(points[at].y, points[at + 1].y, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (slope(at) * (1 - t) - slope(at + 1) * t);
}

float BeltAt(const BodyShape& shape, float z) {
    return CurveAt(shape.spine, z) + CurveAt(shape.wings, z);
}

Shell LoftBody(const BodyShape& shape, const Surface& paint, Detail detail) {
    // Darkens the paint to 0.62 at the floor, rising to full at 0.5 above it. Alpha is set again
    // so that the skin stays opaque.
    const auto shadeLowDown = [&](engine::Vertex& vertex) {
        const float light = glm::mix(0.62f, 1.0f, glm::smoothstep(0.0f, 0.5f, vertex.position.y - shape.floor));
        vertex.color = (vertex.color * light).WithAlpha(1);
    };
    MeshBuilder skin;
    skin.Use(paint).Reworked(shadeLowDown, [&] {
        skin.Loft(BodyLoft(shape, detail).Sections(), {.creaseDegrees = detail >= Detail::Race ? 70.0f : 46.0f});
    });
    // The axles bound what front and rear views may reach when something is projected onto the
    // shell.
    return {skin, shape.rearAxle, shape.frontAxle};
}

Shell LoftCabin(const BodyShape& shape, const Surface& paint, Detail detail) {
    const CabinShape& cabin = *shape.cabin;
    const CabinLoft loft(shape, detail);
    const auto surfaceAt = [&](int section, int point) {
        const int span = section / loft.steps;
        const bool roof = span == 1 || span == 2;
        // The order of the tests matters. This strip lies below the gutter in every span, and only
        // in the distance does it stand in for the side windows. The roof comes before the
        // pillars, so its edge takes the roof's surface.
        if (point < loft.railBottom()) return detail == Detail::Distant && span > 0 ? kGlass : paint;
        if (roof) return cabin.roof.value_or(paint);
        if (point < loft.railTop()) return cabin.pillars.value_or(paint);
        return span == 3 || cabin.rearWindow ? kGlass : paint;
    };
    // Glass is lighter toward the top, where it would mirror more of the sky.
    const auto tintGlass = [&](engine::Vertex& vertex) {
        const float belt = BeltAt(shape, vertex.position.z), up = (vertex.position.y - belt) / (cabin.height - belt);
        // Glass is told from the other surfaces by its colour alone, so it has to arrive here
        // unchanged.
        if (vertex.color == kGlass.color) vertex.color = engine::Mix(kGlass.color, Rgb(0x2c4663), up);
    };
    MeshBuilder skin;
    skin.Reworked(tintGlass, [&] { skin.Loft(loft.Sections(), {.creaseDegrees = 42, .surfaceAt = surfaceAt}); });
    return {skin, cabin.roofBack, cabin.roofFront};
}

Outline SideWindows(const BodyShape& shape, Detail detail, float margin) {
    const CabinShape& cabin = *shape.cabin;
    const CabinLoft loft(shape, detail);
    // Along the bottom to the front, then back along the gutters: anticlockwise in (z, y), after
    // which `LeftOf` trims the sill and the rear edge.
    Outline windows{{cabin.back, 0}, {cabin.cowl, 0}};
    const std::vector<Path> sections = loft.Sections();
    for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
        const vec3 gutter = (*section)[loft.railBottom()];
        windows.emplace_back(gutter.z, gutter.y - 0.02f + margin);
    }
    const auto sillAt = [&](float z) { return vec2(z, BeltAt(shape, z) + 0.035f - margin); };
    const vec2 rearFoot = sillAt(cabin.windowEnd.x - margin);
    windows = LeftOf(windows, rearFoot, sillAt(cabin.cowl - 0.4f));
    // The line runs downward, so its left is the side toward the front. `windowEnd` holds the z of
    // the rear edge at the sill and at the cabin's height.
    return LeftOf(windows, {cabin.windowEnd.y - margin, cabin.height}, rearFoot);
}

}  // namespace content
