/*
 * Makes and reworks plane figures as lists of points: arcs, rounded corners, bands, triangles and
 * the pen strokes of text. Arc underlies the ellipse and the rounded rectangle, and one corner
 * curve serves both Rounded and the lettering. Results are returned by value and nothing is kept
 * between calls. Closed outlines leave their last edge implied, so loops over them wrap the index
 * instead of expecting a repeated first point.
 */
#include "content/modelling/outlines.h"

#include <cctype>
#include <numeric>

namespace content {
namespace {

// A quadratic curve with `corner` as its control point. It reaches at most halfway along either
// edge, so curves at neighbouring corners can meet but not overlap. From (0, 8) round (4, 8) to
// (4, 0) with radius 2, it runs from (2, 8) through (3.5, 7.5) to (4, 6). `steps` divides, so it
// must be at least 1.
void AddRoundCorner(Outline& to, vec2 before, vec2 corner, vec2 after, float radius, int steps) {
    const auto toward = [&](vec2 neighbour) { return engine::MoveToward(corner, (corner + neighbour) * 0.5f, radius); };
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        to.push_back(glm::mix(glm::mix(toward(before), corner, t), glm::mix(corner, toward(after), t), t));
    }
}

/// Strokes apart by spaces; each point is an x of 0 to 4 and a y of 0 to 8, and after a '~' its corner is round.
std::string_view GlyphOf(char character) {
    static constexpr std::string_view kDigits[] = {"04~08~48~40~0004",
                                                   "162820",
                                                   "06~08~48~45~020040",
                                                   "07~08~48~4414 14~44~40~0001",
                                                   "30380242",
                                                   "480805~45~40~0001",
                                                   "47~48~08~00~40~4505",
                                                   "084810",
                                                   "24~04~08~48~4424 24~04~00~40~4424",
                                                   "01~00~40~48~08~0343"};
    static constexpr std::string_view kLetters[] = {"002840 1232",
                                                    "0008~48~4404 04~44~4000",
                                                    "46~48~08~00~4042",
                                                    "0008~48~4000",
                                                    "48080040 0434",
                                                    "480800 0434",
                                                    "46~48~08~00~404424",
                                                    "0008 4048 0444",
                                                    "2028 1030 1838",
                                                    "48~40~0002",
                                                    "0008 480440",
                                                    "080040",
                                                    "0008234840",
                                                    "00084048",
                                                    "04~08~48~40~0004",
                                                    "0008~48~4303",
                                                    "04~08~48~40~0004 2240",
                                                    "0008~48~4404 2440",
                                                    "47~48~08~04~44~40~0001",
                                                    "0848 2820",
                                                    "08~00~4048",
                                                    "082048",
                                                    "0810253048",
                                                    "0048 0840",
                                                    "082448 2420",
                                                    "08480040"};
    // The cast keeps negative chars out of std::toupper, which is undefined for them. Small
    // letters share the capitals' strokes.
    const int upper = std::toupper(static_cast<unsigned char>(character));
    if (upper >= '0' && upper <= '9') return kDigits[upper - '0'];
    if (upper >= 'A' && upper <= 'Z') return kLetters[upper - 'A'];
    switch (character) {
        case '.': return "2020";
        case '-': return "1434";
        case '/': return "1038";
        case '!': return "2823 2020";
        case '+': return "0444 2226";
        default: return "";
    }
}

// Turns one stroke's code into points: "084810" gives (0, 8), (4, 8) and (1, 0). A '~' needs a
// point on both sides, since its curve uses `previous` and looks ahead to the next one.
Outline ReadStroke(std::string_view code) {
    constexpr float kCornerRadius = 2;
    const auto pointAt = [&](std::size_t at) {
        if (code[at] == '~') ++at;
        return vec2(code[at] - '0', code[at + 1] - '0');
    };
    Outline stroke;
    vec2 previous;
    for (std::size_t at = 0; at < code.size();) {
        const bool round = code[at] == '~';
        const vec2 point = pointAt(at);
        at += round ? 3 : 2;
        if (round) {
            AddRoundCorner(stroke, previous, point, pointAt(at), kCornerRadius, 3);
        } else {
            stroke.push_back(point);
        }
        // Keeps the corner itself, not the end of its curve, so that the next curve finds the true
        // middle of the edge.
        previous = point;
    }
    const auto same = [](vec2 a, vec2 b) { return glm::distance(a, b) < 1e-3f; };
    // With radius 2, the curves at both ends of an edge 4 long meet in its middle, so that point
    // comes twice in a row.
    stroke.erase(std::unique(stroke.begin(), stroke.end(), same), stroke.end());
    return stroke;
}

}  // namespace

vec2 Direction(float degrees) {
    return {std::cos(engine::Radians(degrees)), std::sin(engine::Radians(degrees))};
}

// The points are evenly spaced in angle, and run clockwise when `toDegrees` is the smaller.
// `steps` must not be 0.
Outline Arc(vec2 centre, vec2 radii, float fromDegrees, float toDegrees, int steps) {
    Outline arc;
    for (int step = 0; step <= steps; ++step) {
        arc.push_back(centre + radii * Direction(fromDegrees + (toDegrees - fromDegrees) * step / steps));
    }
    return arc;
}

Outline Ellipse(vec2 centre, vec2 radii, int sides) {
    Outline ellipse = Arc(centre, radii, 0, 360, sides);
    // The point at 360 degrees repeats the one at 0.
    ellipse.pop_back();
    return ellipse;
}

Outline RoundedRect(vec2 centre, vec2 size, float radius, int stepsPerCorner) {
    // Where the corner arcs have their centres: a size of (10, 6) with radius 1 gives (4, 2). A
    // radius above half the shorter side would turn this negative and make the corners change
    // places.
    const vec2 inner = size * 0.5f - radius;
    Outline outline;
    float degrees = 0;
    for (const vec2& side : {vec2(1, 1), vec2(-1, 1), vec2(-1, -1), vec2(1, -1)}) {
        const Outline corner = Arc(centre + side * inner, vec2(radius), degrees, degrees + 90, stepsPerCorner);
        outline.insert(outline.end(), corner.begin(), corner.end());
        degrees += 90;
    }
    return outline;
}

Outline Rounded(const Outline& outline, float radius, int stepsPerCorner) {
    const std::size_t count = outline.size();
    Outline rounded;
    for (std::size_t i = 0; i < count; ++i) {
        // Adding `count` first keeps the unsigned index from wrapping below 0 at the first corner.
        AddRoundCorner(rounded, outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count], radius,
                       stepsPerCorner);
    }
    return rounded;
}

Rect BoundsOf(const Outline& outline) {
    Rect box{outline.front(), outline.front()};
    for (const vec2& point : outline) box = {glm::min(box.min, point), glm::max(box.max, point)};
    return box;
}

Outline Anticlockwise(Outline outline) {
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

// Goes out along the right side of the line and back along the left, which makes a closed,
// anticlockwise outline. The line needs at least two points, and neighbours must differ, or a
// heading has no length to normalise.
Outline Band(const Outline& line, float width) {
    const std::size_t last = line.size() - 1;
    Outline band(2 * line.size());
    for (std::size_t i = 0; i <= last; ++i) {
        const auto heading = [&](std::size_t from) { return glm::normalize(line[from + 1] - line[from]); };
        const vec2 in = heading(i > 0 ? i - 1 : 0), out = heading(std::min(i, last - 1));
        // Lengthens the offset at a bend so that the band keeps its width: with width 2, a turn
        // from (1, 0) to (0, 1) gives (1, 1), a straight run only length 1. The floor of 0.5
        // limits the spike at turns beyond 120 degrees.
        const vec2 mitre = (in + out) * (width / 2 / std::max(1 + glm::dot(in, out), 0.5f));
        band[i] = line[i] + vec2(mitre.y, -mitre.x);
        band[band.size() - 1 - i] = line[i] - vec2(mitre.y, -mitre.x);
    }
    return band;
}

float SignedArea(const Outline& outline) {
    float doubled = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) doubled += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return doubled / 2;
}

// A square with corners 0 to 3 gives (3, 0, 1) and then (3, 1, 2). If a whole round finds no ear,
// the triangles cut so far are returned.
std::vector<std::uint32_t> Triangulate(const Outline& outline) {
    constexpr float kNoArea = 1e-9f;
    // Flips the sign for a clockwise outline, so that a positive turn means a convex corner either
    // way.
    const float way = SignedArea(outline) < 0 ? -1 : 1;
    const auto turn = [&](vec2 a, vec2 b, vec2 c) { return Cross(b - a, c - a) * way; };

    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::uint32_t> triangles;
    // Clips ears until none is left, or a whole round finds none.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
        const std::uint32_t before = left[(at + left.size() - 1) % left.size()], after = left[(at + 1) % left.size()];
        const vec2 a = outline[before], b = outline[left[at]], c = outline[after];
        const bool flat = std::abs(turn(a, b, c)) <= kNoArea;
        const bool ear =
            turn(a, b, c) > kNoArea && std::none_of(left.begin(), left.end(), [&](std::uint32_t other) {
                const vec2 p = outline[other];
                // Compares places, not indices, so that another corner at the same spot does not
                // block the ear. Other points on its border do.
                return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
            });
        if (ear) triangles.insert(triangles.end(), {before, left[at], after});
        if (ear || flat) {
            // A flat corner goes without a triangle. `at` now names the next corner, and the
            // misses start again because the cut may have made an ear of a corner already passed.
            left.erase(left.begin() + at);
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

Path AtDepth(const Outline& outline, float z) {
    Path path;
    for (const vec2& point : outline) path.emplace_back(point, z);
    return path;
}

std::vector<Outline> TextStrokes(std::string_view text) {
    constexpr vec2 kGlyphSize(4, 8);
    constexpr float kAdvance = 6.2f;
    // Two characters are 6.2 + 4 = 10.2 wide, so the first corner is (-5.1, -4). Subtracting 1.0f
    // rather than 1 keeps an empty text from wrapping the unsigned size.
    vec2 corner = vec2((text.size() - 1.0f) * kAdvance + kGlyphSize.x, kGlyphSize.y) * -0.5f;
    std::vector<Outline> strokes;
    for (const char character : text) {
        for (std::string_view glyph = GlyphOf(character); !glyph.empty();) {
            const std::size_t end = std::min(glyph.find(' '), glyph.size());
            strokes.push_back(ReadStroke(glyph.substr(0, end)));
            for (vec2& point : strokes.back()) point = (corner + point) / kGlyphSize.y;
            glyph.remove_prefix(std::min(end + 1, glyph.size()));
        }
        corner.x += kAdvance;
    }
    return strokes;
}

}  // namespace content
