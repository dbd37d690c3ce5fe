/*
 * Paints the far scenery as coloured triangles on a cylinder of radius 1 round the viewer. Places
 * are in degrees, bearing first and then height above the horizon. Each shape lists its corners
 * and hands them to Fan, which adds them to the half ahead or the half behind; Build wraps both in
 * one material. Shapes blend in the order they are added, so callers go from far to near.
 */
#include "content/worlds/kit/backdrop.h"

#include "content/modelling/outlines.h"
#include "content/modelling/painter.h"
#include "engine/core/random.h"

namespace content {

using engine::Mix;

namespace {

/// Behind the car only the mirrors look, so the steps are longer there.
void StepRound(float step, const std::function<void(float from, float to)>& visit) {
    const auto sweep = [&](float from, float to, float longest) {
        // Rounded up, so the steps fill the range exactly and none exceeds the longest: a range of
        // 100 at 30 gives four of 25.
        const int count = static_cast<int>(std::ceil((to - from) / longest));
        for (int i = 0; i < count; ++i) visit(from + (to - from) * i / count, from + (to - from) * (i + 1) / count);
    };
    sweep(-Backdrop::kAheadDegrees, Backdrop::kAheadDegrees, step);
    sweep(Backdrop::kAheadDegrees, 360 - Backdrop::kAheadDegrees, std::max(step, 6.0f));
}

}  // namespace

void Backdrop::Band(float foot, const std::function<float(float)>& top, Color footColor, Color topColor, float step) {
    StepRound(step, [&](float from, float to) {
        if (top(from) == foot && top(to) == foot) return;
        Fan({{{from, foot}, footColor},
             {{from, top(from)}, topColor},
             {{to, top(to)}, topColor},
             {{to, foot}, footColor}});
    });
}

void Backdrop::Mountains(const std::function<float(float)>& top, Color foot, Color lit, Color shaded, float step) {
    // The line between two faces runs down aslant from the crest, as a spur does.
    const auto spur = [&](float bearing) {
        // Depends on the bearing alone for a given step, so neighbouring faces share a foot.
        return vec2(bearing + (AroundNoise(bearing, 90, 5) - 0.5f) * step * 1.5f, 0);
    };
    StepRound(step, [&](float from, float to) {
        if (top(from) <= 0 && top(to) <= 0) return;
        // A slope that rises to the right is lit and one that falls is shaded: a rise of 0.25 over
        // 2 degrees gives 0.5 + 0.2 = 0.7.
        const Color face = Mix(shaded, lit, 0.5f + (top(to) - top(from)) / (to - from) * 1.6f);
        Fan({{spur(from), foot}, {{from, top(from)}, face}, {{to, top(to)}, face}, {spur(to), foot}});
    });
}

void Backdrop::Ground(Color atHorizon, Color below) {
    const auto horizon = [](float) { return 0.0f; };
    Band(-3.5f, horizon, below, atHorizon, 10);
}

void Backdrop::Disc(vec2 centre, vec2 radii, Color middle, Color rim, int sides) {
    std::vector<Corner> corners{{centre, middle}};
    for (const vec2& point : Arc(centre, radii, 0, 360, sides)) corners.push_back({point, rim});
    Fan(corners);
}

void Backdrop::Block(const Rect& area, Color bottom, Color top) {
    Fan({{area.min, bottom}, {{area.min.x, area.max.y}, top}, {area.max, top}, {{area.max.x, area.min.y}, bottom}});
}

void Backdrop::Butte(float bearing, vec2 size, Color foot, Color top) {
    const float half = size.x / 2, ledge = std::min(half * 0.3f, 0.4f);
    // Starts at the middle of the base, the hub of the fan, from which the hollow sides can still
    // be filled. x is in degrees, y a share of the height.
    const Outline outline{{0, 0},
                          {-half - size.y * 0.9f, 0},
                          {-half - ledge, 0.42f},
                          {-half, 0.8f},
                          {ledge - half, 0.83f},
                          {ledge * 1.3f - half, 1},
                          {half - ledge, 0.98f},
                          {half, 0.9f},
                          {half + ledge * 0.6f, 0.46f},
                          {half + size.y * 0.8f, 0}};
    std::vector<Corner> corners;
    for (const vec2& point : outline)
        corners.push_back({{bearing + point.x, point.y * size.y}, Mix(foot, top, point.y * 1.2f)});
    Fan(corners);
}

void Backdrop::Cloud(vec2 base, vec2 size, Color top, Color underside, int seed) {
    constexpr float kHeaps[][2] = {{-0.08f, 1}, {0.17f, 0.72f}, {-0.28f, 0.5f}, {0.36f, 0.36f}};  // Place and height.
    engine::Random random(seed);
    const float flip = random.Int(0, 2) ? 1 : -1;
    for (const auto& heap : kHeaps) {
        const vec2 centre = base + vec2(heap[0] * flip * size.x, 0);
        const vec2 radii = size * vec2(random.Float(0.17f, 0.25f), heap[1] * random.Float(0.8f, 1.1f));
        std::vector<Corner> corners{{centre, underside}};
        for (const vec2& point : Arc(centre, radii, 0, 180, 8)) {
            // Measured against the whole cloud instead of the heap, so low heaps keep more of the
            // underside's colour.
            corners.push_back({point, Mix(underside, top, (point.y - base.y) / size.y * 1.5f)});
        }
        Fan(corners);
    }
}

std::vector<engine::Piece> Backdrop::Build() const {
    const auto material = std::make_shared<engine::Material>("backdrop", engine::Blend::Alpha);
    // Shapes then need not agree on which way round they list their corners.
    material->twoSided = true;
    return {{behind_.Build(), material}, {ahead_.Build(), material}};
}

void Backdrop::Fan(const std::vector<Corner>& corners) {
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    float bearing = 0;
    for (const Corner& corner : corners) {
        const vec2 round = Direction(corner.place.x);
        // The tangent gives the true angle at radius 1: 45 degrees becomes a height of 1. Heights
        // must stay below 90.
        vertices.push_back(
            {.position = {round.y, std::tan(engine::Radians(corner.place.y)), round.x}, .color = corner.color});
        // The mean bearing sends the whole fan to one half, so a shape behind must be given as
        // 200, say, not -160.
        bearing += corner.place.x / corners.size();
    }
    for (std::uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {0, i - 1, i});
    (bearing > kAheadDegrees ? behind_ : ahead_).Add(vertices, indices);
}

float AroundNoise(float bearing, int bumps, std::uint32_t seed) {
    // The noise repeats after as many units as there are bumps, which a full turn spans exactly,
    // so the ring closes without a jump.
    return Noise({bearing / 360 * bumps, 0}, bumps, seed);
}

float Peaks(float bearing, int bumps, std::uint32_t seed) {
    // Folding the noise gives sharp crests. The three weights below add up to 1, so the result
    // keeps to the range of the noise.
    const float crests = 1 - std::abs(2 * AroundNoise(bearing, bumps * 2, seed + 1) - 1);
    return 0.45f * AroundNoise(bearing, bumps, seed) + 0.37f * crests +
           0.18f * AroundNoise(bearing, bumps * 7, seed + 2);
}

}  // namespace content
