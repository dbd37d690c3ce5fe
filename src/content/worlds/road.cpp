/*
 * Paints the road's repeating texture and builds the road mesh of one section. RoadColor works out
 * a texel from its place on the road, and RoadVertex turns places back into texture coordinates,
 * so the two must stay inverse to each other. Shadows and lamplight are kept out of the texture:
 * RoadMesh adds them per section, as extra triangles and as vertex colours, and so needs a section
 * that is already furnished.
 */
#include "content/worlds/road.h"

#include "content/modelling/painter.h"
#include "content/worlds/kit/landforms.h"

namespace content {

using engine::Mix;
using engine::Vertex;

namespace {

constexpr engine::ivec2 kTextureSize{1024, 128};
constexpr float kTexelWidth = 2 * kVergeEdgeX / kTextureSize.x;
constexpr float kLaneLineX = 3.67f;
constexpr float kEdgeLineX = 7.45f;
constexpr float kDashLength = 4.5f;
constexpr Color kWhitePaint = Rgb(0xf6f6f0);
constexpr Color kYellowPaint = Rgb(0xffc62b);
/// Shadows float just over the road and are drawn before it, so the road beneath them is never shaded.
constexpr float kShadowHeight = 0.008f;

/// How much of the texel at `x` a line covers.
float Line(float x, float centre, float width) {
    // Exactly on the line's border the result is 0.5, and it goes from 0 to 1 within one texel,
    // which smooths the edge.
    return engine::Clamp01((width / 2 - std::abs(x - centre)) / kTexelWidth + 0.5f);
}

Color Asphalt(const RoadLook& look, vec2 place) {
    // Over the texture's 12 units the second coordinates run to 12 / 4 = 3 and 12 / 1.5 = 8, the
    // same numbers as the last arguments. Change them together with kRoadTextureLength.
    float tone =
        0.93f + 0.09f * Noise({place.x * 1.5f, place.y / 4}, 3) + 0.06f * Noise({place.x * 9, place.y / 1.5f}, 8);
    for (float lane : game::kLaneX) {
        // Two wheel tracks per lane, 0.8 either side of its centre, each fading out over 0.55.
        const float fromWheelTrack = std::abs(std::abs(place.x - lane) - 0.8f);
        tone -= 0.08f * glm::smoothstep(0.55f, 0.0f, fromWheelTrack);
    }
    return Shade(look.asphalt, std::abs(place.x) > kEdgeLineX ? tone * 1.1f : tone);
}

Color RoadColor(const RoadLook& look, Traffic traffic, vec2 uv) {
    const vec2 place((uv.x * 2 - 1) * kVergeEdgeX, uv.y * kRoadTextureLength);
    const float x = std::abs(place.x);
    const float grain = Noise(uv * vec2(kTextureSize), kTextureSize.x, 3) - 0.5f;
    if (x > kAsphaltEdgeX) return Shade(look.verge(place), 1 + grain * 0.14f);

    Color color = Asphalt(look, place);
    const float dash = place.y < kDashLength ? 1 : 0;
    color = Mix(color, kWhitePaint, Line(x, kEdgeLineX, 0.22f) + Line(x, kLaneLineX, 0.18f) * dash);
    // x is the distance from the middle, so this one term draws two yellow lines, each from 0.09
    // to 0.25 on its own side.
    color = traffic == Traffic::TwoWay ? Mix(color, kYellowPaint, Line(x, 0.17f, 0.16f))
                                       : Mix(color, kWhitePaint, Line(x, 0, 0.18f) * dash);
    return Shade(color, 1 + grain * 0.2f);
}

Vertex RoadVertex(vec3 position, Color color) {
    return {position, {0, 1, 0}, {position.x / (2 * kVergeEdgeX) + 0.5f, position.z / kRoadTextureLength}, color};
}

/// What is left of the outline on the near side of the verge's edge, on one side of the road.
Path CutAtVerge(const Path& outline, float side) {
    // Keeps the corners that have room left and adds a point where an edge crosses the limit: with
    // room 1 at one end and -3 at the other, a quarter of the way along. An outline wholly outside
    // comes back empty, and AddShadows then adds no triangles.
    Path kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const vec3 from = outline[i], to = outline[(i + 1) % outline.size()];
        const float fromRoom = kVergeEdgeX - from.x * side, toRoom = kVergeEdgeX - to.x * side;
        if (fromRoom >= 0) kept.push_back(from);
        if (fromRoom * toRoom < 0) kept.push_back(Mix(from, to, fromRoom / (fromRoom - toRoom)));
    }
    return kept;
}

void AddShadows(MeshBuilder& road, const MeshBuilder& casters, vec3 toSun, Color shade) {
    constexpr float kLowestCaster = 0.3f;
    const auto& indices = casters.indices();
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        Path outline;
        float top = 0;
        for (int corner = 0; corner < 3; ++corner) {
            const vec3 position = casters.vertices()[indices[first + corner]].position;
            // Slides the corner along the sunlight to the ground: from height 4, with toSun (0.6,
            // 0.8, 0), it lands 4 / 0.8 * 0.6 = 3 units toward -x. The division needs a sun above
            // the horizon.
            const vec3 fallen = position - toSun * (std::max(position.y, 0.0f) / toSun.y);
            outline.emplace_back(fallen.x, kShadowHeight, fallen.z);
            top = std::max(top, position.y);
        }
        // The faces that the sun sees make up the whole shadow, and only they fall face up.
        if (top < kLowestCaster || glm::cross(outline[1] - outline[0], outline[2] - outline[0]).y <= 1e-3f) continue;

        // The two cuts can leave up to five corners, which the fan around the first one covers.
        outline = CutAtVerge(CutAtVerge(outline, 1), -1);
        for (std::size_t i = 2; i < outline.size(); ++i) {
            road.Add({RoadVertex(outline[0], shade), RoadVertex(outline[i - 1], shade), RoadVertex(outline[i], shade)},
                     {0, 1, 2});
        }
    }
}

// White leaves the texture as painted outside the pools. A pool adds half its light at half its
// radius, and overlapping pools add up.
Color LightAt(vec3 place, const std::vector<LightPool>& pools) {
    Color light = engine::kWhite;
    for (const LightPool& pool : pools) {
        light = light + pool.light * glm::smoothstep(pool.radius, 0.0f, glm::distance(place, pool.centre));
    }
    return light.WithAlpha(1);
}

void AddSurface(MeshBuilder& road, const std::vector<LightPool>& pools, Range range) {
    // Light is worked out at the vertices alone, so pools need a finer grid; without any, the
    // surface is evenly white.
    const engine::ivec2 cells = pools.empty()          ? engine::ivec2(2, 2)
                                : range == Range::Near ? engine::ivec2(12, 20)
                                                       : engine::ivec2(4, 8);
    const auto rowLength = static_cast<std::uint32_t>(cells.x + 1);
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const vec3 place((2.0f * column / cells.x - 1) * kVergeEdgeX, 0, (2.0f * row / cells.y - 1) * kHalfSection);
            const auto here = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back(RoadVertex(place, LightAt(place, pools)));
            // Each vertex closes the cell between it and the previous row and column, which the
            // first ones lack.
            if (row == 0 || column == 0) continue;
            indices.insert(indices.end(),
                           {here - rowLength - 1, here - 1, here, here - rowLength - 1, here, here - rowLength});
        }
    }
    road.Add(vertices, indices);
}

}  // namespace

engine::TextureRef RoadTexture(const RoadLook& look, Traffic traffic) {
    return engine::Texture::Painted(kTextureSize, {.repeat = true, .mipmaps = true},
                                    [look, traffic](vec2 uv) { return RoadColor(look, traffic, uv); });
}

engine::MeshRef RoadMesh(const Section& section, const Landscape& landscape, Range range) {
    MeshBuilder road;
    if (landscape.road.shade != engine::kWhite) {
        // The casters match the range, so that a shadow fits the scenery drawn with it.
        for (const MeshBuilder* casters : {&section.solid, range == Range::Near ? &section.near : &section.far}) {
            AddShadows(road, *casters, landscape.atmosphere.toSun, landscape.road.shade);
        }
    }
    AddSurface(road, section.pools, range);
    return road.Build();
}

}  // namespace content
