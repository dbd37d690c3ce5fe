/*
 * Checks geometry and painting against figures worked out by hand. ForTriangles walks a mesh, and
 * from its area vectors the tests get surface areas, volumes and the side that a triangle faces.
 * The shell and the painter are tried on shapes small enough to check on paper.
 */
#include <gmock/gmock.h>

#include "content/cars/body/shell.h"
#include "content/modelling/outlines.h"
#include "content/modelling/painter.h"

namespace content {
namespace {

/// Calls `visit` with each triangle's first corner and the vector of its area, which points the way it faces.
template <class Visit>
void ForTriangles(const MeshBuilder& mesh, const Visit& visit) {
    for (std::size_t i = 0; i < mesh.indices().size(); i += 3) {
        const auto corner = [&](int which) { return mesh.vertices()[mesh.indices()[i + which]]; };
        const vec3 first = corner(0).position;
        visit(corner(0), glm::cross(corner(1).position - first, corner(2).position - first) / 2.0f);
    }
}

float AreaOf(const MeshBuilder& mesh) {
    float sum = 0;
    ForTriangles(mesh, [&](const engine::Vertex&, vec3 area) { sum += glm::length(area); });
    return sum;
}

// An L shape listed clockwise: a square of 2 by 2 less a corner of 1 by 1, so its area is 3.
const Outline kNotched{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};

// A solid with a hole or a face turned inward does not come to its volume, wherever it stands.
TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardEvenWhenMirrored) {
    constexpr float kPi = engine::kPi;
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        float volume;
    } solids[] = {
        {"box",
         [](MeshBuilder& m) {
             m.Box({}, {1, 2, 3});
         },
         6},
        {"pyramid",
         [](MeshBuilder& m) {
             m.TaperedBox({}, {2, 3}, {}, 2, {1, 0});
         },
         4},
        {"cone",
         [](MeshBuilder& m) {
             m.Cylinder({}, {0, 0, -3}, 1, 0, 96);
         },
         kPi},
        {"sphere",
         [](MeshBuilder& m) {
             m.Sphere({}, {1, 2, 3}, 96);
         },
         8 * kPi},
        {"ring", [](MeshBuilder& m) { m.Tube(AtDepth(Arc({}, vec2(2), 0, 360, 96), 0), 0.5f, 96); }, kPi * kPi},
        {"concave clockwise prism", [](MeshBuilder& m) { m.Extrude(kNotched, -1, 1); }, 6},
    };
    for (const auto& solid : solids) {
        SCOPED_TRACE(solid.name);
        MeshBuilder mesh;
        // Gives the solid and its reflection, hence twice the volume below. A reflection reverses
        // the winding, and if that were not put right the two volumes would cancel out.
        mesh.Mirrored([&] { mesh.At({{4, 1, 2}, {20, 30, 40}}, [&] { solid.add(mesh); }); });
        float volume = 0;
        int shadedFromBehind = 0;
        ForTriangles(mesh, [&](const engine::Vertex& corner, vec3 area) {
            // The signed volume of the pyramid from the origin to this triangle. Over a closed
            // surface the parts outside the solid cancel.
            volume += glm::dot(corner.position, area) / 3;
            // Zero counts as well, so a triangle without area fails, such as one left at the tip
            // of the cone.
            shadedFromBehind += glm::dot(corner.normal, area) <= 0;
        });
        EXPECT_NEAR(volume, 2 * solid.volume, solid.volume * 0.01f);
        EXPECT_EQ(shadedFromBehind, 0);
    }
}

TEST(Shell, FiguresCoverAndHolesRemoveExactlyTheirOwnArea) {
    std::vector<Path> sections;
    // A flat wall at x = 1, from -1 to 3 in both y and z, so its area is 16. The sections are
    // unevenly spaced, so that figures run across the seams between them.
    for (const float z : {-1.0f, 0.4f, 1.3f, 3.0f}) sections.push_back(AtDepth({{1, -1}, {1, 0.7f}, {1, 3}}, z));
    MeshBuilder wall;
    wall.Loft(sections);
    Shell shell(wall, 0, 0);

    MeshBuilder figure, fromTheTop, rest;
    shell.Project(figure, View::Side, kNotched, 0.01f);
    shell.Project(fromTheTop, View::Top, kNotched, 0.01f);
    EXPECT_NEAR(AreaOf(figure), 3, 1e-3);
    // Seen from the top the wall is edge-on, so there is nothing to project on.
    EXPECT_EQ(fromTheTop.triangleCount(), 0);

    const Outline hole = Ellipse({1, 1}, vec2(1), 12);
    shell.CutSide(hole, 0);
    shell.AddTo(rest);
    // The polygon's own area is taken off, not pi, because an ellipse made of straight edges is a
    // little smaller than a true one.
    EXPECT_NEAR(AreaOf(rest), 16 - SignedArea(hole), 1e-3);
}

TEST(Painter, EdgesAreSmoothAndKeepTheirColourOverAClearGround) {
    Painter painter({4, 1});
    painter.Fill({{-9, -9}, {1.5f, 9}}, engine::kRed);
    const std::vector<std::uint8_t> rgba = painter.ToBitmap().rgba;
    // The edge at 1.5 covers the first pixel and half of the second, whose alpha is 255 / 2
    // rounded to 128. Its red stays at 255, so the colour is not darkened by the clear ground.
    EXPECT_THAT(std::vector(rgba.begin(), rgba.begin() + 8), testing::ElementsAre(255, 0, 0, 255, 255, 0, 0, 128));
    EXPECT_EQ(rgba[11], 0);
}

}  // namespace
}  // namespace content
