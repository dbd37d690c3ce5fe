/*
 * Describes one car: Halvyn returns its measurements, colours and cockpit, and passes along Dress,
 * which puts lamps, grilles and trim on a body when called. Both work in one coordinate frame, so
 * a change to the shape has to be followed in the details.
 */
#include "content/cars/designs/car_design.h"

namespace content {
namespace {

void Dress(Coachwork& car) {
    car.SideWindows();
    car.Door(-0.42f, 0.82f);
    car.DoorMirror(kGlossBlack);
    car.Skirt();
    // The upper front corner, at -0.3, reaches 0.12 past the door's line at -0.42.
    car.Grille({View::Side, {{-0.82f, 0.42f}, {-0.6f, 0.42f}, {-0.3f, 0.72f}, {-0.88f, 0.76f}}, 0.06f}, 2, kGunmetal);

    car.Patch({View::Top, {{0.52f, 1.9f}, {0.72f, 1.8f}, {0.8f, 1.46f}, {0.62f, 1.55f}}, 0.09f}, kGlossBlack);
    // Lies inside the black patch added before it, which shows as a border round the lamp.
    car.Headlamp({View::Top, {{0.56f, 1.86f}, {0.7f, 1.785f}, {0.76f, 1.53f}, {0.64f, 1.59f}}, 0.07f});
    car.Grille({View::Front, {{0, 0.22f}, {0.36f, 0.22f}, {0.3f, 0.38f}, {0, 0.39f}}, 0.04f}, 2);
    car.Grille({View::Front, {{0.44f, 0.22f}, {0.78f, 0.23f}, {0.78f, 0.42f}, {0.38f, 0.38f}}, 0.05f}, 2, kGunmetal);
    car.Grille({View::Top, {{0.06f, 1.42f}, {0.36f, 1.34f}, {0.3f, 1.56f}, {0.06f, 1.62f}}, 0.03f}, 2);
    car.Splitter(0.03f);

    // Slats in the body's own paint. The front edge at -1.3 goes just past the cabin's back at
    // -1.32, so no bare strip is left between them.
    car.Grille({View::Top, {{0, -1.86f}, {0.4f, -1.84f}, {0.46f, -1.3f}, {0, -1.3f}}, 0.05f}, 5, car.paint());
    for (const float x : {0.47f, 0.68f}) {
        // Three rounds share a centre and shrink from 0.092 to 0.075 to 0.038, so that each leaves
        // a ring of the one before in sight.
        car.Patch(car.Round(View::Rear, {x, 0.755f}, {0.092f, 0.088f}), kGlossBlack);
        car.TailLamp(car.Round(View::Rear, {x, 0.755f}, {0.075f, 0.072f}), 2);
        car.Patch(car.Round(View::Rear, {x, 0.755f}, {0.038f, 0.036f}), kRedLens, 3);
    }
    car.Grille({View::Rear, {{0.36f, 0.52f}, {0.76f, 0.5f}, {0.76f, 0.6f}, {0.4f, 0.6f}}, 0.03f}, 1);
    car.Diffuser(0.55f, 0.45f, 2);
    car.Exhaust({0.07f, 0.39f}, {0.052f, 0.052f});
    // At 1.0 the wing stands 0.1 above the spine's rear end, and at -2.1 it overhangs the tail by
    // 0.02.
    car.Wing({-2.1f, 1.0f}, 1.36f, 0.2f, 0.36f, kGlossBlack);
}

}  // namespace

// The spine begins at the tail's z, -2.08, and ends at the nose's, 2.14, so these move together if
// the car's length changes. The calipers repeat the paint's value as a separate literal, and a new
// body colour does not reach them. Fields left out, such as the console, keep the defaults of
// their types.
CarDesign Halvyn() {
    return {
        .name = "Halvyn",
        .paint = Paint(0xffc414),
        .shape = {.floor = 0.14f,
                  .tail = {.z = -2.08f,
                           .corner = 0.28f,
                           .sweep = 0.1f,
                           .prow = 0.65f,
                           .lean = 0.05f,
                           .tuck = 0.3f,
                           .lift = 0.1f},
                  .nose = {.z = 2.14f, .corner = 0.36f, .sweep = 0.22f, .prow = 0.38f, .lean = 0.5f, .tuck = 0.1f},
                  .spine = {{-2.08f, 0.9f}, {-1.3f, 0.96f}, {0, 0.88f}, {1.1f, 0.81f}, {1.7f, 0.67f}, {2.14f, 0.5f}},
                  .wings = {{-2.1f, -0.02f}, {-1.25f, 0}, {0.3f, -0.04f}, {1.35f, 0.06f}, {2.14f, 0.02f}},
                  .shoulder = 0.17f,
                  .hollow = 0.05f,
                  .waist = 0.04f,
                  .rearAxle = -1.28f,
                  .frontAxle = 1.24f,
                  .cabin = CabinShape{.back = -1.32f,
                                      .roofBack = -0.6f,
                                      .roofFront = 0.28f,
                                      .cowl = 1.18f,
                                      .height = 1.22f,
                                      .baseWidth = 1.48f,
                                      .roofWidth = 1.08f,
                                      .tailWidth = 0.84f,
                                      .windowEnd = {-0.62f, -0.4f},
                                      .roof = kGlossBlack,
                                      .pillars = kGlossBlack}},
        .wheels =
            {.metal = kGunmetal, .caliper = Paint(0xffc414), .rim = 0.76f, .spokes = 6, .spokeWidth = {0.16f, 0.12f}},
        .dress = Dress,
        .emblem =
            {{0, -0.4f}, {0.1f, -0.4f}, {0.1f, -0.18f}, {0.27f, 0.04f}, {0.27f, 0.22f}, {0.13f, 0.38f}, {0, 0.4f}},
        .plateY = 0.58f,
        .badgeY = 0.77f,
        .cockpit = {.wheel = SteeringWheel::Racing,
                    .roundVents = true,
                    .dash = Rgb(0x2b2d32),
                    .inlay = Rgb(0xe8b312),
                    .accent = Rgb(0xffd23c),
                    .bulge = -0.02f,
                    .wings = 0.045f},
    };
}

}  // namespace content
