/*
 * Describes a low, wide car whose nose lamps are drawn in the top view, because the front slopes
 * down from 0.6 high at z = 1.9 to 0.43 at the nose. The returned design carries the measurements
 * and colours, and Dress adds openings, lamps and wing to the body made from them. Dress and the
 * design must agree on positions, since the outlines are plain numbers that do not follow the
 * shape.
 */
#include "content/cars/designs/car_design.h"

namespace content {
namespace {

void Dress(Coachwork& car) {
    car.SideWindows();
    car.Door(-0.35f, 0.92f);
    car.DoorMirror(kCarbon);
    car.Skirt();
    // The opening reaches back to z = -1.0. The rear wheel, with its axle at -1.4 and radius
    // 0.345, begins at -1.055, so 0.055 of body remains between them.
    car.Grille({View::Side, {{-0.92f, 0.3f}, {-0.55f, 0.3f}, {-0.2f, 0.62f}, {0.25f, 0.7f}, {-1.0f, 0.78f}}}, 0);

    car.Patch({View::Top, {{0.48f, 2.08f}, {0.8f, 1.88f}, {0.85f, 1.58f}, {0.6f, 1.85f}}}, kGlossBlack);
    car.Headlamp({View::Top, {{0.54f, 2.02f}, {0.78f, 1.865f}, {0.815f, 1.67f}, {0.74f, 1.83f}}});
    car.Grille({View::Front, {{0, 0.19f}, {0.3f, 0.19f}, {0.22f, 0.32f}, {0, 0.32f}}}, 1);
    // The inner edge leans the same way as the middle opening's side, from 0.37 at the bottom to
    // 0.3 at the top, and leaves a strip of body about 0.07 wide between them. Its last argument
    // follows the car's own paint.
    car.Grille({View::Front, {{0.37f, 0.19f}, {0.84f, 0.2f}, {0.86f, 0.43f}, {0.3f, 0.35f}}}, 1, car.paint());
    car.Grille({View::Top, {{0.12f, 1.55f}, {0.42f, 1.4f}, {0.34f, 1.7f}, {0.12f, 1.9f}}}, 0);
    car.Splitter(0.06f);

    // The opening is wide enough to hold the whole tail lamp that follows, whose outline runs from
    // 0.27 to 0.83 across and from 0.68 to 0.805 high.
    car.Grille({View::Rear, {{0, 0.5f}, {0.7f, 0.5f}, {0.88f, 0.66f}, {0.84f, 0.83f}, {0, 0.8f}}}, 4);
    car.TailLamp({View::Rear,
                  {{0.3f, 0.755f}, {0.72f, 0.765f}, {0.78f, 0.68f}, {0.83f, 0.68f}, {0.79f, 0.805f}, {0.27f, 0.785f}}},
                 5);
    car.Diffuser(0.66f, 0.44f, 3);
    car.Exhaust({0.42f, 0.6f}, {0.075f, 0.06f});
    car.Wing({-2.3f, 1.2f}, 1.76f, 0.32f, 0.42f, kCarbon, 0.12f);
}

}  // namespace

// Named fields must stay in the order in which their structs declare them, or the file does not
// compile. Fields left out, such as the number of spokes here, keep the default of their struct.
CarDesign Quorrax() {
    return {
        .name = "Quorrax",
        .paint = Paint(0xe0161c),
        .shape =
            {.width = 2.0f,
             .floor = 0.12f,
             .tail =
                 {.z = -2.25f, .corner = 0.14f, .sweep = 0.12f, .prow = 0.8f, .lean = 0, .tuck = 0.3f, .lift = 0.12f},
             .nose = {.z = 2.36f, .corner = 0.16f, .sweep = 0.36f, .prow = 0.36f, .lean = 0.6f, .tuck = 0.2f},
             .spine = {{-2.25f, 0.9f}, {-1.4f, 0.95f}, {0, 0.86f}, {1.3f, 0.76f}, {1.9f, 0.6f}, {2.36f, 0.43f}},
             .wings = {{-2.25f, 0}, {-1.3f, 0.01f}, {0.4f, -0.03f}, {1.4f, 0.07f}, {2.36f, 0.05f}},
             .shoulder = 0.12f,
             .hollow = 0.07f,
             .waist = 0.04f,
             .rearAxle = -1.4f,
             .frontAxle = 1.32f,
             .wheelRadius = 0.345f,
             .cabin = CabinShape{.back = -1.95f,
                                 .roofBack = -0.6f,
                                 .roofFront = 0.3f,
                                 .cowl = 1.42f,
                                 .height = 1.16f,
                                 .roofDrop = 0.03f,
                                 .baseWidth = 1.6f,
                                 .roofWidth = 1.1f,
                                 .tailWidth = 0.68f,
                                 .windowEnd = {-0.8f, -0.42f}}},
        .wheels = {.metal = kGlossBlack.Shaded(2),
                   .lip = kGunmetal,
                   .caliper = Paint(0xffc414),
                   .rim = 0.79f,
                   .spokeWidth = {0.1f, 0.07f},
                   .forkDegrees = 34,
                   .dish = 0.035f},
        .dress = Dress,
        .emblem =
            {{0, -0.42f}, {0.14f, -0.18f}, {0.05f, -0.18f}, {0.27f, 0.06f}, {0.13f, 0.06f}, {0.36f, 0.3f}, {0, 0.3f}},
        .plateY = 0.59f,
        .badgeY = 0.74f,
        .cockpit = {.binnacle = Binnacle::Angular,
                    .wheel = SteeringWheel::Racing,
                    .dash = Rgb(0x26272b),
                    .leather = Rgb(0x9c1a1e),
                    .inlay = Rgb(0x1a1b1f),
                    .lining = Rgb(0x26272b),
                    .accent = Rgb(0xff4a3a),
                    .bulge = -0.025f,
                    .wings = 0.04f},
    };
}

}  // namespace content
