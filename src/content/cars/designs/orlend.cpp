/*
 * Gives one car's design as data, together with the function that dresses its body. Returning the
 * design draws nothing: Dress runs when it is called through the design's pointer, and its points
 * depend on the axles, nose and tail set in the shape.
 */
#include "content/cars/designs/car_design.h"

namespace content {
namespace {

void Dress(Coachwork& car) {
    car.SideWindows(kChrome);
    car.Door(-0.28f, 0.82f);
    // Draws the rear door, as the Door call makes only the front one. The line passes at -0.92 in
    // front of the tyre, which reaches -1.015, and runs on to -0.1, past the front door's line at
    // -0.28.
    car.Seam(View::Side, {{-1.2f, 0.98f}, {-1.12f, 0.82f}, {-0.92f, 0.62f}, {-0.82f, 0.27f}, {-0.1f, 0.27f}});
    car.DoorHandle(-0.95f);
    car.DoorMirror(kGlossBlack);
    car.Skirt();

    car.Patch({View::Front, {{0.42f, 0.6f}, {0.8f, 0.615f}, {0.86f, 0.735f}, {0.46f, 0.695f}}, 0.02f}, kGlossBlack);
    // This lamp and the next sit within the black patch, which stays visible as a bar about 0.03
    // wide between them.
    car.Headlamp({View::Front, {{0.47f, 0.625f}, {0.6f, 0.63f}, {0.61f, 0.685f}, {0.49f, 0.675f}}, 0.02f});
    car.Headlamp({View::Front, {{0.64f, 0.633f}, {0.78f, 0.64f}, {0.81f, 0.705f}, {0.65f, 0.69f}}, 0.02f});
    car.Grille({View::Front, {{0, 0.47f}, {0.3f, 0.47f}, {0.39f, 0.6f}, {0.35f, 0.68f}, {0, 0.68f}}, 0.03f}, 4,
               kGunmetal, kChrome);
    car.Grille({View::Front, {{0, 0.24f}, {0.46f, 0.24f}, {0.36f, 0.39f}, {0, 0.39f}}, 0.02f}, 2);
    car.Grille({View::Front, {{0.55f, 0.25f}, {0.8f, 0.26f}, {0.81f, 0.5f}, {0.52f, 0.4f}}, 0.03f}, 2, kGunmetal);
    car.Seam(View::Top, {{0.66f, 1.0f}, {0.62f, 1.7f}, {0.46f, 2.12f}, {0, 2.17f}});
    car.Splitter(0.03f);

    car.Patch({View::Rear, {{0.3f, 0.79f}, {0.56f, 0.745f}, {0.85f, 0.745f}, {0.83f, 0.89f}, {0.3f, 0.885f}}, 0.02f},
              kRedLens);
    // A hook rather than a plain bar: the outline runs along the top, turns down at the outer end
    // and comes back to 0.58, leaving the red lens visible in the slot from 0.795 to 0.825.
    car.TailLamp({View::Rear,
                  {{0.34f, 0.825f},
                   {0.76f, 0.825f},
                   {0.76f, 0.795f},
                   {0.58f, 0.795f},
                   {0.6f, 0.77f},
                   {0.81f, 0.77f},
                   {0.8f, 0.865f},
                   {0.34f, 0.862f}}});
    car.Seam(View::Rear, {{0, 0.57f}, {0.48f, 0.57f}, {0.56f, 0.74f}});
    car.Diffuser(0.66f, 0.44f, 2);
    car.Exhaust({0.5f, 0.35f}, {0.045f, 0.045f});
    car.Exhaust({0.61f, 0.35f}, {0.045f, 0.045f});
    car.Spoiler(-2.22f, 1.4f, 0.04f, kGlossBlack);
}

}  // namespace

// The post at -0.3 stands almost in line with the front door's edge at -0.28, so the two belong
// together. The calipers repeat the paint's literal and have to be changed with it. Only accent
// and bulge are set for the cockpit; the rest comes from the defaults of its style.
CarDesign Orlend() {
    return {
        .name = "Orlend",
        .paint = Paint(0x1f5fe0),
        .shape = {.tail = {.z = -2.32f, .sweep = 0.12f, .prow = 0.55f, .lean = 0.12f, .tuck = 0.3f, .lift = 0.08f},
                  .nose = {.z = 2.32f, .corner = 0.22f, .sweep = 0.2f, .prow = 0.52f, .lean = 0.2f, .tuck = 0.08f},
                  .spine = {{-2.32f, 0.98f}, {-1.7f, 1.02f}, {1.0f, 0.97f}, {1.8f, 0.87f}, {2.32f, 0.72f}},
                  .wings = {{-2.3f, -0.03f}, {0.9f, -0.06f}, {2.0f, -0.02f}},
                  .rearAxle = -1.36f,
                  .frontAxle = 1.46f,
                  .wheelRadius = 0.345f,
                  .cabin = CabinShape{.back = -1.82f,
                                      .roofBack = -1.02f,
                                      .roofFront = 0.25f,
                                      .cowl = 1.08f,
                                      .height = 1.42f,
                                      .windowEnd = {-1.38f, -0.9f},
                                      .posts = {-0.3f}}},
        .wheels = {.caliper = Paint(0x1f5fe0), .rim = 0.75f, .spokeWidth = {0.1f, 0.075f}, .forkDegrees = 20},
        .dress = Dress,
        .emblem = {{0, -0.4f},
                   {0.3f, -0.26f},
                   {0.38f, 0},
                   {0.2f, -0.16f},
                   {0.06f, -0.2f},
                   {0.06f, 0.16f},
                   {0.18f, 0.16f},
                   {0.18f, 0.26f},
                   {0, 0.4f}},
        .plateY = 0.67f,
        .badgeY = 0.85f,
        .cockpit = {.accent = Rgb(0x4f9dff), .bulge = 0.018f},
    };
}

}  // namespace content
