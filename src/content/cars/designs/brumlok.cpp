/*
 * Holds one car as data: a function that returns its design, and a dressing function the design
 * carries as a pointer. The dressing uses the same coordinates as the shape, so moving a roof
 * edge, an axle or an end of the body means moving the details that sit on it.
 */
#include "content/cars/designs/car_design.h"

namespace content {
namespace {

void Dress(Coachwork& car) {
    // This patch, the next and the one on the roof share x from 0.04 to 0.3, so they read as a
    // single stripe. The two on the body reach past the cabin's ends, to 0.7 against a cowl at
    // 0.76 and to -1.7 against a back at -1.85.
    car.Patch(Oblong(View::Top, {0.04f, 0.7f}, {0.3f, 2.36f}), kGlossBlack);
    car.Patch(Oblong(View::Top, {0.04f, -2.36f}, {0.3f, -1.7f}), kGlossBlack);
    car.CabinPatch(Oblong(View::Top, {0.04f, -0.93f}, {0.3f, 0.03f}), kGlossBlack);
    car.SideWindows(kChrome);
    car.Door(-0.7f, 0.62f);
    car.DoorMirror(kChrome);
    // Fits between the tyres, which reach to -1.015 behind and 1.135 in front.
    car.Stripe(View::Side, {{-0.9f, 0.33f}, {1.0f, 0.33f}}, 0.06f, kGlossBlack, 1);

    car.Grille(Oblong(View::Front, {0, 0.575f}, {0.82f, 0.785f}, 0.04f), 3, kPlastic, kChrome);
    // The lamps span 0.46 to 0.61 and 0.63 to 0.78, both inside the grille, which ends at 0.82.
    for (const float x : {0.46f, 0.63f}) {
        car.Headlamp({View::Front, {{x, 0.635f}, {x + 0.13f, 0.635f}, {x + 0.15f, 0.735f}, {x + 0.02f, 0.72f}}, 0.015f},
                     5);
    }
    car.Grille({View::Front, {{0, 0.27f}, {0.56f, 0.27f}, {0.5f, 0.42f}, {0, 0.42f}}, 0.02f}, 2);
    car.Patch(Oblong(View::Front, {0.63f, 0.34f}, {0.8f, 0.4f}, 0.015f), kAmberLens);
    car.Scoop(1.7f, {0.56f, 0.085f}, kGlossBlack);
    car.Splitter(0.06f);

    car.Patch(Oblong(View::Rear, {0, 0.69f}, {0.84f, 0.89f}, 0.03f), kGlossBlack);
    for (const float x : {0.24f, 0.44f, 0.64f})
        car.TailLamp(Oblong(View::Rear, {x, 0.73f}, {x + 0.165f, 0.85f}, 0.02f));
    car.Stripe(View::Rear, {{0, 0.635f}, {0.88f, 0.635f}}, 0.035f, kChrome);
    car.Diffuser(0.68f, 0.42f, 0);
    car.Exhaust({0.56f, 0.35f}, {0.09f, 0.045f});
    car.Spoiler(-2.34f, 1.66f, 0.075f, kGlossBlack);
}

}  // namespace

// The name has to equal the handle of a row in the cars config, or building the instruments
// throws. The bonnet the driver sees is modelled from the cockpit style, not from the shape, so
// its scoop and stripes must be kept in step with those in Dress. The emblem starts and ends at x
// = 0, where its mirrored half joins.
CarDesign Brumlok() {
    return {
        .name = "Brumlok",
        .paint = Paint(0xf56a10),
        .shape =
            {.width = 1.96f,
             .floor = 0.19f,
             .tail =
                 {.z = -2.38f, .corner = 0.14f, .sweep = 0.04f, .prow = 0.8f, .lean = 0, .tuck = 0.25f, .lift = 0.09f},
             .nose = {.z = 2.4f, .corner = 0.13f, .sweep = 0.09f, .prow = 0.78f, .lean = 0.1f, .tuck = 0.16f},
             .spine = {{-2.38f, 0.99f}, {-1.6f, 1.01f}, {0.7f, 1.0f}, {1.8f, 0.95f}, {2.4f, 0.86f}},
             .wings = {{-2.4f, -0.03f}, {-1.3f, 0.01f}, {-0.4f, -0.05f}, {2.2f, -0.025f}},
             .shoulder = 0.11f,
             .waist = 0.02f,
             .rearAxle = -1.38f,
             .frontAxle = 1.5f,
             .wheelRadius = 0.365f,
             .cabin = CabinShape{.back = -1.85f,
                                 .roofBack = -0.98f,
                                 .roofFront = 0.1f,
                                 .cowl = 0.76f,
                                 .height = 1.38f,
                                 .roofDrop = 0.035f,
                                 .baseWidth = 1.64f,
                                 .roofWidth = 1.28f,
                                 .windowEnd = {-1.02f, -0.7f}}},
        .wheels = {.metal = kGunmetal,
                   .lip = kChrome,
                   .caliper = Paint(0xe02020),
                   .rim = 0.68f,
                   .spokeWidth = {0.3f, 0.2f},
                   .dish = 0.04f},
        .dress = Dress,
        .emblem = {{0, -0.08f},
                   {0.08f, -0.34f},
                   {0.3f, -0.34f},
                   {0.34f, 0.04f},
                   {0.2f, 0.32f},
                   {0.05f, 0.36f},
                   {0.04f, 0.02f},
                   {0, 0.02f}},
        .plateY = 0.52f,
        .badgeY = 0.79f,
        .cockpit = {.binnacle = Binnacle::Pods,
                    .wheel = SteeringWheel::Classic,
                    .console = Console::Gauges,
                    .roundVents = true,
                    .dash = Rgb(0x2a2a2d),
                    .inlay = Rgb(0xb4b8be),
                    .rim = Rgb(0x7a4020),
                    .accent = Rgb(0xff9a3c),
                    .bulge = 0.025f,
                    .wings = 0.015f,
                    .scoop = true,
                    .stripes = kGlossBlack.color},
    };
}

}  // namespace content
