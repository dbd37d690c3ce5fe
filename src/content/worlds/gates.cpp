/*
 * Models the start gantry and the checkpoint gate, which share the chequer pattern and the line
 * across the road. StartLine returns finished scenery in its own colours, while BuildGate puts a
 * shared mesh on an object with a material made for that object alone. So one gate can be
 * recoloured without touching the others.
 */
#include "content/worlds/gates.h"

#include "content/modelling/materials.h"
#include "content/worlds/kit/roadside.h"
#include "content/worlds/world.h"
#include "game/racing/road/zhongdian.h"

namespace content {
namespace {

constexpr Color kCheckpointGreen = Rgb(0x35ff6e);
constexpr Surface kLightSquare{engine::kWhite, 0, 0.85f};
constexpr Surface kDarkSquare{Rgb(0x14161f)};
constexpr float kPostX = 10;

/// Upright squares that face -z, centred on the origin.
void AddChequers(MeshBuilder& mesh, int columns, int rows, float size) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Keeps the pattern centred for odd and even counts: 16 columns of 0.93 have their
            // centres from -6.975 to 6.975.
            const vec2 centre = (vec2(column, row) - vec2(columns - 1, rows - 1) / 2.0f) * size;
            mesh.Use((row + column) % 2 ? kDarkSquare : kLightSquare).Panel(vec3(centre, 0), vec2(size));
        }
    }
}

void AddLineOnRoad(MeshBuilder& mesh) {
    // A quarter turn about x faces the squares up; the small lift keeps them from flickering
    // against the road.
    mesh.At({{0, 0.016f, 0}, {90, 0, 0}}, [&] { AddChequers(mesh, 16, 3, 0.93f); });
}

/// All in white and black, for the gate's material to tint.
void ModelGate(MeshBuilder& mesh) {
    constexpr float kBannerY = kHeadroom + 1.6f;
    mesh.Use(kDarkSquare).Box({0, kBannerY, 0}, {2 * kPostX, 3.1f, 0.8f});
    mesh.At({{0, kBannerY, -0.6f}}, [&] { AddChequers(mesh, 22, 3, 0.85f); });
    // The lower bar's underside is 1.6 - 1.5 - 0.1 = 0 above kHeadroom, so a lower banner or a
    // thicker bar would cut into it.
    for (float y : {kBannerY - 1.5f, kBannerY + 1.5f})
        mesh.Use(kLightSquare).Box({0, y, -0.3f}, {2 * kPostX, 0.2f, 0.8f});
    mesh.Mirrored([&] {
        mesh.Use(kDarkSquare).TaperedBox({kPostX, 0, 0}, {1.9f, 1.6f}, {1.5f, 1.2f}, kBannerY + 2.2f);
        mesh.Use(kLightSquare);
        for (float y = 1; y < kBannerY + 1; y += 1.5f) {
            mesh.At({{kPostX, y, -1}}, [&] {
                mesh.Polygon(
                    {{-0.65f, 0, 0}, {-0.65f, 0.7f, 0}, {0, 1.2f, 0}, {0.65f, 0.7f, 0}, {0.65f, 0, 0}, {0, 0.5f, 0}});
            });
        }
        mesh.Box({kPostX - 0.95f, kHeadroom / 2, 0}, {0.15f, kHeadroom, 0.9f});
    });
    AddLineOnRoad(mesh);
}

}  // namespace

Scenery StartLine() {
    constexpr float kBannerY = kHeadroom + 1.5f;
    Scenery start;
    MeshBuilder& mesh = start.solid;
    AddTruss(mesh.Use(kSteel), kPostX, 2.6f);
    mesh.Use(kDarkSquare).Box({0, kBannerY, -0.2f}, {17, 2.2f, 0.1f});
    AddSign(start.signs, Sign::Start, {0, kBannerY + 0.2f, -0.6f}, 6.8f, 0.9f);
    mesh.Mirrored([&] {
        // Seven squares of 0.7 reach from 3.45 to 8.35, between the sign's edge at 3.4 and the
        // board's at 8.5.
        mesh.At({{5.9f, kBannerY, -0.4f}}, [&] { AddChequers(mesh, 7, 3, 0.7f); });
        mesh.Use(Rgb(0xff8a1e), 0, 0.5f).TaperedBox({kPostX, 0, 0}, {1.5f, 1.5f}, {0.9f, 0.9f}, 3.2f);
    });
    AddLineOnRoad(mesh);
    return start;
}

void BuildGate(engine::Object& root) {
    const engine::MaterialRef material = NewLitMaterial();
    material->SetColor(engine::Material::kColor, kCheckpointGreen);
    root.Add<engine::MeshRenderer>(SharedMesh("Meshes/Gate", ModelGate), material);
    root.Add<game::Zhongdian>().material = material;
}

}  // namespace content
