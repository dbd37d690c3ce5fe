/*
 * Builds ground and rock out of separate flat triangles. Land is sampled as a grid of corners and
 * goes to AddFacet one triangle at a time; lumps and arches are first drawn smooth by AddRough,
 * then shaken and faceted in the same way. Cliffs and mesas instead stretch a surface over ribs
 * from RockRib. The roughness comes from Speckle, which depends on its arguments alone, so a
 * corner computed twice, as where two sections of a group meet, comes out alike.
 */
#include "content/worlds/kit/landforms.h"

#include "content/modelling/outlines.h"
#include "content/modelling/painter.h"

namespace content {

using engine::Mix;

namespace {

constexpr float kLandColumns[] = {kVergeEdgeX, 14.5f, 18, 22, 27, 33, 41, 52, 68, 90, 125, 180, 270};
constexpr int kLandRows = 6;
constexpr int kCliffRows = 8;

/// How far a rock face has stepped back, and how high it has come, at each seam of its strata: shares of its height.
constexpr vec2 kRockProfile[] = {{0, -0.12f},    {0.36f, 0.26f}, {0.39f, 0.44f}, {0.46f, 0.48f},
                                 {0.47f, 0.68f}, {0.53f, 0.73f}, {0.53f, 0.92f}, {0.6f, 1}};

void AddFacet(MeshBuilder& mesh, vec3 a, vec3 b, vec3 c, const FacetColor& colorOf) {
    const vec3 facing = glm::cross(b - a, c - a);
    // A sliver without area has no direction, and normalising it would divide by zero.
    if (glm::length(facing) < 1e-6f) return;
    const vec3 normal = glm::normalize(facing);
    const Color color = colorOf((a + b + c) / 3.0f, normal);
    mesh.Add({{a, normal, {}, color}, {b, normal, {}, color}, {c, normal, {}, color}}, {0, 1, 2});
}

/// A line up a rock face from `foot`, ending at `summit`. The same `key` roughens it in the same way.
Path RockRib(vec3 foot, vec3 inward, float height, vec3 summit, float key) {
    Path rib;
    for (const vec2& seam : kRockProfile) {
        const vec3 chance(key, seam.y * 50, 0);
        // The first chance shifts the whole rib by up to 0.07 of its height, the second each seam
        // by up to 0.025. At height 20 the seam {0.47, 0.68} starts out 9.4 in and 13.6 up.
        // Heights stray by 0.02 at most, half the smallest gap, so no seam passes the next.
        const float setback = seam.x + (Speckle({key, 0, 0}) - 0.5f) * 0.14f + (Speckle(chance, 1) - 0.5f) * 0.05f;
        rib.push_back(foot + (inward * setback + vec3(0, seam.y + (Speckle(chance, 2) - 0.5f) * 0.04f, 0)) * height);
    }
    rib.push_back(summit);
    return rib;
}

// Eight seams and the summit leave eight bands between them, one for each colour of Strata. A
// change to kRockProfile has to keep that count.
void AddRockFace(MeshBuilder& mesh, const std::vector<Path>& ribs, const Strata& strata) {
    mesh.Loft(ribs, {.creaseDegrees = 0, .surfaceAt = [&](int rib, int seam) {
                         return Surface{Shade(strata[seam], 0.94f + 0.12f * Speckle(ribs[rib][seam]))};
                     }});
}

}  // namespace

float Speckle(vec3 place, std::uint32_t seed) {
    // Rounding to eighths of a unit gives nearly equal places the same value, unless the border of
    // a cell runs between them.
    const vec3 cell = glm::round(place * 8.0f);
    return Noise({cell.x + cell.y * 37, cell.z + cell.y * 11}, 4096, seed);
}

std::vector<Path> LandGrid(const Section& section, float side, const Relief& relief) {
    std::vector<Path> rows(kLandRows + 1);
    for (int row = 0; row <= kLandRows; ++row) {
        const float z = (2.0f * row / kLandRows - 1) * kHalfSection;
        const float along = section.Along(z);
        for (float column : kLandColumns) {
            // Wrapping `along` makes the end of the last section stray like the start of the
            // first. The stray is at most a tenth of the distance from the verge: column 22 lands
            // between 21 and 23, while the verge's edge stays at 12.
            const float stray = (Speckle({column, side, std::fmod(along, kGroupLength)}) - 0.5f) * 0.2f;
            const float x = side * (column + (column - kVergeEdgeX) * stray);
            rows[row].emplace_back(x, relief(x, along), z);
        }
    }
    return rows;
}

void AddLand(Section& section, const Relief& relief, const FacetColor& colorOf, float floor) {
    for (float side : {-1.0f, 1.0f}) {
        const auto facet = [&](vec3 a, vec3 b, vec3 c) {
            if (std::max({a.y, b.y, c.y}) < floor) return;
            // Mirroring the land turns its triangles round, so the left side swaps two corners to
            // keep the normals pointing up.
            AddFacet(section.solid, a, side > 0 ? b : c, side > 0 ? c : b, colorOf);
        };
        const std::vector<Path> grid = LandGrid(section, side, relief);
        for (std::size_t column = 0; column + 1 < std::size(kLandColumns); ++column) {
            for (int row = 0; row < kLandRows; ++row) {
                facet(grid[row][column], grid[row + 1][column], grid[row + 1][column + 1]);
                facet(grid[row][column], grid[row + 1][column + 1], grid[row][column + 1]);
            }
        }
    }
}

void AddRough(MeshBuilder& mesh, float roughness, int seed, const FacetColor& colorOf,
              const std::function<void(MeshBuilder&)>& shapes) {
    MeshBuilder smooth;
    shapes(smooth);
    Path corners;
    for (const engine::Vertex& vertex : smooth.vertices()) {
        const vec3 at = vertex.position;
        // The knock depends on where the corner was, so vertices that share a place move together
        // and no crack opens. It takes three seeds in a row; a lump meant to look unrelated needs
        // one at least three away.
        const vec3 knock(Speckle(at, seed), Speckle(at, seed + 1), Speckle(at, seed + 2));
        corners.push_back(at + (knock * 2.0f - 1.0f) * roughness);
    }
    const auto& indices = smooth.indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        AddFacet(mesh, corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]], colorOf);
    }
}

void AddLump(MeshBuilder& mesh, vec3 centre, vec3 radii, Color color, int seed, int sides) {
    const auto colorOf = [&](vec3 place, vec3 normal) {
        // A facet facing straight up gets 1.02 to 1.16 of the colour, one facing down 0.74 to
        // 0.88.
        return Shade(color, 0.88f + 0.14f * normal.y + 0.14f * Speckle(place));
    };
    AddRough(mesh, std::min(radii.x, radii.y) * 0.2f, seed, colorOf,
             [&](MeshBuilder& ball) { ball.Sphere(centre, radii, sides); });
}

void AddCliff(Section& section, float side, const Strata& strata, const std::function<vec2(float along)>& shape) {
    std::vector<Path> ribs;
    for (int row = 0; row <= kCliffRows; ++row) {
        const float z = (2.0f * row / kCliffRows - 1) * kHalfSection;
        const float along = section.Along(z);
        const vec2 size = shape(along);
        const vec3 foot(-size.x, -0.2f, z);
        ribs.push_back(RockRib(foot, {-1, 0, 0}, size.y, foot + vec3(-2.5f, 0.9f, 0) * size.y, along * side));
    }
    // The ribs were built on the left, at negative x. This mirrors them for side 1 and leaves them
    // alone for side -1.
    section.solid.At({.scale = {-side, 1, 1}}, [&] { AddRockFace(section.solid, ribs, strata); });
}

Scenery Mesa(float topRadius, float height, const Strata& strata, int seed) {
    constexpr int kSides = 10;
    std::vector<Path> ribs;
    for (int side = 0; side < kSides; ++side) {
        const vec2 outward = Direction(360.0f * side / kSides);
        const float key = static_cast<float>(seed % 400 + side);
        // The ribs step in by about 0.6 of the height on their way up, so adding 0.64 of it at the
        // foot leaves roughly `topRadius` at the top.
        const float radius = topRadius * (0.75f + 0.5f * Speckle({key, 1, 1})) + height * 0.64f;
        const vec3 direction(outward.x, 0, outward.y);
        ribs.push_back(RockRib(direction * radius, -direction, height, {0, height * 1.02f, 0}, key));
    }
    // Repeating the first rib closes the ring.
    ribs.push_back(ribs.front());
    Scenery mesa;
    AddRockFace(mesa.solid, ribs, strata);
    return mesa;
}

Scenery RockArch(const Strata& strata, int seed) {
    constexpr vec2 kSpan{18, 17};
    constexpr int kSteps = 12;
    std::vector<Path> rings;
    for (int step = 0; step <= kSteps; ++step) {
        const vec2 outward = Direction(Mix(-8.0f, 188.0f, static_cast<float>(step) / kSteps));
        const float thickness = Mix(5.6f, 2.5f, outward.y);
        Path& ring = rings.emplace_back();
        for (const vec2& point : Ellipse({}, {thickness, thickness * 1.4f}, 7)) {
            ring.emplace_back(outward * (kSpan + point.x), -point.y);
        }
    }
    const auto colorOf = [&](vec3 place, vec3) {
        // One colour for every 3 units of height: 14 gives index 4. The clamp keeps the sunken
        // feet on the first colour and stops one short of the last.
        const int stratum = std::clamp(static_cast<int>(place.y / 3), 0, static_cast<int>(strata.size()) - 2);
        return Shade(strata[stratum], 0.94f + 0.12f * Speckle(place));
    };
    Scenery arch;
    AddRough(arch.solid, 0.8f, seed, colorOf, [&](MeshBuilder& bow) { bow.Loft(rings, {.closed = true}); });
    return arch;
}

Scenery Boulder(Color color, int seed) {
    Scenery boulder;
    AddLump(boulder.near, {0, 0.3f, 0}, {1.1f, 0.85f, 0.9f}, color, seed);
    AddLump(boulder.far, {0, 0.3f, 0}, {1.1f, 0.85f, 0.9f}, color, seed, 4);
    return boulder;
}

}  // namespace content
