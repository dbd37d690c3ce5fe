/*
 * Describes a long grand tourer in green with chrome trim. Velmere() supplies the proportions,
 * wheels and cockpit colours, and Dress lays lamps, grilles, vents and bright strips on the body
 * built from them. The mirrors and spoiler ask the car for its paint, so they match whatever
 * colour the design gives. Lamps are drawn inside larger dark or red patches, which means that the
 * two outlines have to be moved together.
 */
#include "content/cars/designs/car_design.h"

namespace content {
namespace {

void Dress(Coachwork& car) {
    car.SideWindows(kChrome);
    // The door's rear edge at z = -0.78 lies next to the window post at -0.8, so the line in the
    // body carries on from the one in the glass.
    car.Door(-0.78f, 0.5f);
    car.DoorMirror(car.paint());
    car.Skirt();
    // The vent fits between the door, which ends at z = 0.5, and the front wheel, which begins at
    // 1.46 - 0.36 = 1.1. It leaves 0.08 free at either end. The chrome strip on the next line
    // crosses it and runs back over the door to 0.35.
    car.Patch({View::Side, {{0.58f, 0.6f}, {0.95f, 0.6f}, {1.02f, 0.68f}, {0.62f, 0.66f}}, 0.02f}, kVoid);
    car.Stripe(View::Side, {{0.35f, 0.635f}, {0.98f, 0.645f}}, 0.014f, kChrome);

    car.Patch({View::Front, {{0.52f, 0.575f}, {0.74f, 0.585f}, {0.82f, 0.73f}, {0.64f, 0.7f}}, 0.06f}, kGlossBlack);
    car.Headlamp({View::Front, {{0.56f, 0.595f}, {0.725f, 0.605f}, {0.785f, 0.705f}, {0.65f, 0.68f}}, 0.05f});
    car.Grille({View::Front, {{0, 0.28f}, {0.4f, 0.28f}, {0.53f, 0.44f}, {0.4f, 0.56f}, {0, 0.575f}}, 0.08f}, 6, kAlloy,
               kChrome);
    car.Grille({View::Front, {{0.56f, 0.25f}, {0.8f, 0.26f}, {0.8f, 0.38f}, {0.62f, 0.35f}}, 0.03f}, 1, kChrome);
    car.Grille({View::Top, {{0.3f, 1.2f}, {0.38f, 1.2f}, {0.34f, 1.6f}, {0.29f, 1.6f}}, 0.02f}, 0);
    car.Seam(View::Top, {{0.62f, 0.7f}, {0.58f, 1.6f}, {0.42f, 2.1f}, {0, 2.2f}});
    car.Splitter(0.02f);

    // The red surround leaves a margin on every side of the lamp that follows; for example, its
    // top edge is at 0.815 on the inner side, where the lamp stops at 0.803.
    car.Patch({View::Rear, {{0.34f, 0.765f}, {0.78f, 0.715f}, {0.8f, 0.825f}, {0.34f, 0.815f}}, 0.04f}, kRedLens);
    car.TailLamp({View::Rear, {{0.38f, 0.78f}, {0.755f, 0.755f}, {0.765f, 0.8f}, {0.38f, 0.803f}}, 0.015f});
    // The strip passes between the number plate, centred at 0.58 and 0.12 tall, and the badge at
    // 0.79.
    car.Stripe(View::Rear, {{0, 0.69f}, {0.36f, 0.69f}}, 0.016f, kChrome);
    car.Spoiler(-2.24f, 1.3f, 0.03f, car.paint());
    car.Diffuser(0.62f, 0.46f, 0);
    car.Exhaust({0.52f, 0.37f}, {0.095f, 0.05f});
}

}  // namespace

// The name is more than a label: it is the key under which the race meshes are shared, and the
// text painted on the showroom plate. It must therefore differ from the name of any other design.
CarDesign Velmere() {
    return {
        .name = "Velmere",
        .paint = Paint(0x0c7d58, 0.8f),
        .shape =
            {.width = 1.96f,
             .floor = 0.16f,
             .tail = {.z = -2.3f,
                      .corner = 0.34f,
                      .sweep = 0.16f,
                      .prow = 0.62f,
                      .lean = 0.08f,
                      .tuck = 0.35f,
                      .lift = 0.1f},
             .nose = {.z = 2.4f, .corner = 0.34f, .sweep = 0.22f, .prow = 0.46f, .lean = 0.4f, .tuck = 0.15f},
             .spine = {{-2.3f, 0.93f}, {-1.9f, 0.95f}, {-1.2f, 0.97f}, {0.65f, 0.95f}, {1.7f, 0.84f}, {2.4f, 0.63f}},
             .wings = {{-2.3f, -0.05f}, {-1.35f, 0.02f}, {0.2f, -0.07f}, {1.5f, 0}, {2.4f, 0.02f}},
             .shoulder = 0.17f,
             .hollow = 0.045f,
             .waist = 0.035f,
             .rearAxle = -1.36f,
             .frontAxle = 1.46f,
             .wheelRadius = 0.36f,
             .cabin = CabinShape{.back = -2.02f,
                                 .roofBack = -0.92f,
                                 .roofFront = -0.08f,
                                 .cowl = 0.76f,
                                 .height = 1.32f,
                                 .baseWidth = 1.54f,
                                 .roofWidth = 1.12f,
                                 .tailWidth = 0.82f,
                                 .windowEnd = {-1.3f, -0.85f},
                                 .posts = {-0.8f}}},
        .wheels = {.metal = kChrome,
                   .lip = kChrome,
                   .caliper = Paint(0xd9a833),
                   .rim = 0.76f,
                   .spokes = 14,
                   .spokeWidth = {0.06f, 0.05f}},
        .dress = Dress,
        .emblem = {{0, -0.3f}, {0.28f, -0.3f}, {0.38f, 0.22f}, {0.16f, 0}, {0, 0.38f}},
        .plateY = 0.58f,
        .badgeY = 0.79f,
        .cockpit = {.roundVents = true,
                    .dash = Rgb(0x3b2f29),
                    .leather = Rgb(0xb98552),
                    .inlay = Rgb(0x6b3519),
                    .lining = Rgb(0xb9a88e),
                    .rim = Rgb(0x4a3428),
                    .accent = Rgb(0xffd9a0),
                    .paleDials = true,
                    .bulge = 0.022f,
                    .wings = 0.03f},
    };
}

}  // namespace content
