/*
 * Turns a round plate on the lathe and, for a branded badge only, lays the mirrored emblem over
 * it.
 */
#include "content/cars/designs/car_design.h"
#include "content/modelling/outlines.h"

namespace content {

void AddBadge(MeshBuilder& mesh, const CarDesign& design, float diameter, bool branded) {
    constexpr int kSides = 14;
    constexpr Surface kSilver{Rgb(0xe4e8ee), 0.4f, 0.4f};
    mesh.At({.angles = {-90, 0, 0}, .scale = vec3(diameter)}, [&] {
        mesh.Use(kSilver).Lathe({{0.52f, 0}, {0.44f, 0.06f}}, kSides);
        mesh.Use(kGlossBlack).Lathe({{0.44f, 0.06f}, {0, 0.06f}}, kSides);
    });
    if (!branded) return;
    const Outline emblem = Anticlockwise(design.emblem);
    mesh.At({.scale = vec3(diameter * 0.8f)}, [&] {
        // 0.1 times 0.8 puts the emblem 0.08 diameters forward, just clear of the plate's face at
        // 0.06.
        mesh.Use(kSilver).Mirrored([&] { mesh.Polygon(AtDepth({emblem.rbegin(), emblem.rend()}, -0.1f)); });
    });
}

}  // namespace content
