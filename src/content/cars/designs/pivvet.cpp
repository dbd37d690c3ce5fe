/*
 * Describes a car 3.8 long and 1.84 wide as measurements and colours plus one function that fits
 * its details. The exterior code makes a Coachwork from the shape and paint, then runs Dress on
 * it. Dress runs again for each level of detail that is built, so it keeps no state of its own.
 * Points are {x, height} in front and rear views, {x, z} in top views and {z, height} in side
 * views, with the tail at negative z.
 */
#include "content/cars/designs/car_design.h"

namespace content {
namespace {

constexpr Surface kCream = Paint(0xf4f1e6);

void Dress(Coachwork& car) {
    car.SideWindows();
    car.Door(-0.42f, 0.72f);
    car.DoorMirror(kCream);
    car.Skirt(kPlastic);

    car.Patch(
        {View::Front, {{0, 0.62f}, {0.74f, 0.6f}, {0.76f, 0.8f}, {0.42f, 0.78f}, {0.34f, 0.7f}, {0, 0.7f}}, 0.07f},
        kGlossBlack);
    car.Headlamp(Oblong(View::Front, {0.47f, 0.63f}, {0.72f, 0.765f}, 0.06f), 2);
    car.Patch(Oblong(View::Front, {0.52f, 0.67f}, {0.67f, 0.725f}, 0.03f), kGunmetal, 3);
    car.Grille({View::Front, {{0, 0.28f}, {0.36f, 0.28f}, {0.5f, 0.49f}, {0, 0.47f}}, 0.08f}, 3, kGunmetal, kCream);
    // Both rounds share the centre (0.66, 0.37). The lamp on the next line is smaller, 0.042 by
    // 0.04 against 0.07 by 0.065, which leaves a plastic ring around it.
    car.Patch(car.Round(View::Front, {0.66f, 0.37f}, {0.07f, 0.065f}), kPlastic);
    car.Headlamp(car.Round(View::Front, {0.66f, 0.37f}, {0.042f, 0.04f}));
    // The line meets the middle of the car at z = 1.76. The nose badge goes 0.24 behind the nose,
    // at z = 1.68, so it stays behind this line.
    car.Seam(View::Top, {{0.66f, 0.9f}, {0.6f, 1.5f}, {0.36f, 1.72f}, {0, 1.76f}});
    car.Patch({View::Side, {{-0.8f, 0.34f}, {0.78f, 0.34f}, {0.7f, 0.41f}, {-0.62f, 0.47f}}, 0.04f}, kCream);
    car.Splitter(0.015f, kPlastic);

    // Three nested squares: the lamp is inset 0.025 on each side of this one, and the red lens a
    // further 0.05.
    car.Patch(Oblong(View::Rear, {0.53f, 0.67f}, {0.77f, 0.91f}, 0.08f), kGlossBlack);
    car.TailLamp(Oblong(View::Rear, {0.555f, 0.695f}, {0.745f, 0.885f}, 0.07f), 2);
    car.Patch(Oblong(View::Rear, {0.605f, 0.745f}, {0.695f, 0.835f}, 0.03f), kRedLens, 3);
    car.Seam(View::Rear, {{0, 0.56f}, {0.44f, 0.56f}, {0.5f, 0.62f}, {0.5f, 0.98f}});
    car.Diffuser(0.6f, 0.42f, 0);
    car.Exhaust({0.46f, 0.33f}, {0.05f, 0.04f});
    car.Spoiler(-1.56f, 1.16f, 0, kCream);
}

}  // namespace

// The spine must start at tail.z and end at nose.z, here -1.88 and 1.92, so moving either end
// means moving its spine point too.
CarDesign Pivvet() {
    return {
        .name = "Pivvet",
        .paint = Paint(0x14b4c8),
        .shape = {.width = 1.84f,
                  .floor = 0.19f,
                  .tail = {.z = -1.88f, .corner = 0.28f, .sweep = 0.08f, .prow = 0.52f, .lean = 0.14f},
                  .nose = {.z = 1.92f, .corner = 0.32f, .sweep = 0.14f, .prow = 0.48f, .lean = 0.3f},
                  .spine = {{-1.88f, 0.98f}, {-1.4f, 1.02f}, {0.9f, 1.0f}, {1.5f, 0.93f}, {1.92f, 0.78f}},
                  .wings = {{-1.9f, -0.03f}, {0.8f, -0.06f}, {1.7f, -0.01f}},
                  .rearAxle = -1.22f,
                  .frontAxle = 1.2f,
                  .wheelRadius = 0.33f,
                  .cabin = CabinShape{.back = -1.78f,
                                      .roofBack = -1.44f,
                                      .roofFront = 0.32f,
                                      .cowl = 0.98f,
                                      .height = 1.52f,
                                      .baseWidth = 1.58f,
                                      .roofWidth = 1.28f,
                                      .windowEnd = {-1.38f, -1.16f},
                                      .posts = {-0.42f},
                                      .roof = kCream,
                                      .pillars = kGlossBlack}},
        .wheels = {.metal = kCream, .lip = kCream, .rim = 0.68f, .spokes = 8, .spokeWidth = {0.14f, 0.2f}},
        .dress = Dress,
        .emblem = {{0, -0.4f}, {0.1f, -0.1f}, {0.4f, 0}, {0.1f, 0.1f}, {0, 0.4f}},
        .plateY = 0.68f,
        .badgeY = 0.86f,
        .cockpit = {.binnacle = Binnacle::Pods,
                    .roundVents = true,
                    .leather = Rgb(0x4a4e57),
                    .inlay = Rgb(0x17a9bc),
                    .lining = Rgb(0x8d8f92),
                    .accent = Rgb(0x2fd8ea),
                    .wings = 0.02f},
    };
}

}  // namespace content
