/*
 * Makes flat meshes for the shadow under a car and the glow about its lamps, whose softness lies
 * in the alpha of their vertices. A solid middle is joined to a rim of alpha 0 and the blend
 * between them does the rest, so they need a material that blends, as `ShadeMaterial` does.
 */
#include "content/cars/body/shade.h"

#include "content/modelling/materials.h"
#include "content/modelling/outlines.h"

namespace content {
namespace {

/// Faces -z.
void AddGlow(MeshBuilder& mesh, vec3 lamp, vec2 radii, Color color, int sides) {
    std::vector<engine::Vertex> vertices{{.position = lamp, .color = color}};
    std::vector<std::uint32_t> indices;
    for (const vec2& point : Ellipse({}, radii, sides)) {
        const auto index = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({.position = lamp + vec3(point, 0), .color = color.WithAlpha(0)});
        // The remainder closes the fan: with 8 sides, point 8 joins up with point 1.
        indices.insert(indices.end(), {0, index % sides + 1, index});
    }
    mesh.Add(vertices, indices);
}

}  // namespace

engine::MaterialRef ShadeMaterial() {
    return engine::LoadOrMake<engine::Material>("Materials/Shade",
                                                [] { return NewUnlitMaterial(nullptr, engine::Blend::Alpha); });
}

void AddGroundShadow(MeshBuilder& mesh, vec2 size, float centreZ, int stepsPerCorner) {
    constexpr float kHeight = 0.025f, kDarkness = 0.78f;
    const auto ring = [&](float beyond) {
        return AtDepth(RoundedRect({}, size + 2 * beyond, 0.3f + beyond, stepsPerCorner), 0);
    };
    const Path core = ring(-0.12f), rim = ring(0.3f);
    const auto fade = [&](engine::Vertex& vertex) {
        const vec2 place = glm::abs(vec2(vertex.position.x, vertex.position.z - centreZ));
        // Tells rim from core by place. For a size of 2 by 4 the core ends at 0.88 and 1.88, the
        // rim at 1.3 and 2.3.
        vertex.color.a = place.x > size.x / 2 || place.y > size.y / 2 ? 0 : kDarkness;
    };
    mesh.Use(engine::kBlack).Reworked(fade, [&] {
        mesh.At({{0, kHeight, centreZ}, {-90, 0, 0}}, [&] {
            mesh.Loft({rim, core}, {.closed = true});
            mesh.Polygon(core);
        });
    });
}

// The car needs a headlamp and a tail lamp already. The head glow is turned half round, since
// `AddGlow` faces the rear.
void AddLampGlows(MeshBuilder& mesh, const Coachwork& car, const LampGlow& glow) {
    constexpr vec3 kClearOfBody(0, 0, 0.2f);
    mesh.Mirrored([&] {
        AddGlow(mesh, car.tailLamps().front() - kClearOfBody, glow.radii, glow.tail, glow.sides);
        mesh.At({car.headlamps().front() + kClearOfBody, {0, 180, 0}},
                [&] { AddGlow(mesh, {}, glow.radii, glow.head, glow.sides); });
    });
}

}  // namespace content
