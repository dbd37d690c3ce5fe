/*
 * Describes a very low car with glowing strips, a tall wing and a fin along its back. Dress covers
 * the lower sides and the nose in carbon first and then lays the lit strips and lamps inside those
 * dark areas. The headlamp is three slats computed from one starting point, and the fin is a solid
 * piece turned into the car's length. The shape has no rear window, and Dress cuts no door line.
 */
#include "content/cars/designs/car_design.h"

namespace content {
namespace {

// The strips, the wheel lips and the cockpit accent come from this surface. The brake calipers
// repeat the number with Paint, so they have to be changed separately.
constexpr Surface kIce = Lit(0x5fe6ff);

void Dress(Coachwork& car) {
    car.SideWindows();
    car.DoorMirror(kCarbon);
    car.Skirt();
    // The panel starts at 0.1, a little below the car's floor of 0.11, and so covers the side down
    // to its lower edge.
    car.Patch(
        {View::Side,
         {{-0.95f, 0.1f}, {0.95f, 0.1f}, {0.92f, 0.62f}, {0.6f, 0.4f}, {-0.3f, 0.42f}, {-0.6f, 0.74f}, {-1.0f, 0.76f}},
         0},
        kCarbon);
    car.Stripe(View::Side, {{-0.92f, 0.27f}, {0.9f, 0.23f}}, 0.016f, kIce);

    car.Patch({View::Top, {{0, 1.2f}, {0.46f, 1.2f}, {0.2f, 2.3f}, {0, 2.36f}}}, kCarbon);
    car.Patch({View::Top, {{0.56f, 2.1f}, {0.8f, 1.96f}, {0.87f, 1.62f}, {0.72f, 1.66f}}, 0.05f}, kGlossBlack);
    // Each slat lies 0.125 further back and 0.05 further out than the last, and is 0.02 narrower.
    // Its second corner therefore moves out by 0.03 only, through x = 0.78, 0.81 and 0.84, which
    // keeps the slats within the black patch that ends at 0.87.
    for (const float step : {0.0f, 1.0f, 2.0f}) {
        const vec2 from = vec2(0.62f, 2.02f) + vec2(0.05f, -0.125f) * step;
        car.Headlamp({View::Top,
                      {from, from + vec2(0.16f - 0.02f * step, -0.08f), from + vec2(0.17f - 0.02f * step, -0.135f),
                       from + vec2(0.02f, -0.055f)}});
    }
    car.Grille(
        {View::Front, {{0, 0.17f}, {0.84f, 0.17f}, {0.82f, 0.4f}, {0.46f, 0.35f}, {0.3f, 0.28f}, {0, 0.28f}}, 0.04f},
        0);
    car.Stripe(View::Front, {{0.4f, 0.21f}, {0.77f, 0.215f}, {0.76f, 0.36f}}, 0.016f, kIce, 4);
    car.Splitter(0.09f);

    car.Grille({View::Rear, {{0, 0.4f}, {0.86f, 0.4f}, {0.88f, 0.8f}, {0.5f, 0.79f}, {0, 0.745f}}, 0.06f}, 0);
    // The outline runs out along the lower edge, down and round the hook at the side, and back
    // along the upper edge. The strip is about 0.03 thick and stays inside the grille: in the
    // middle it ends at 0.725, below the grille's 0.745.
    car.TailLamp({View::Rear,
                  {{0, 0.695f},
                   {0.5f, 0.735f},
                   {0.8f, 0.74f},
                   {0.8f, 0.55f},
                   {0.835f, 0.53f},
                   {0.84f, 0.772f},
                   {0.5f, 0.767f},
                   {0, 0.725f}}},
                 5);
    car.Diffuser(0.72f, 0.42f, 3);
    car.Exhaust({0.36f, 0.6f}, {0.05f, 0.05f});
    car.Exhaust({0.48f, 0.61f}, {0.05f, 0.05f});
    car.Wing({-2.44f, 1.22f}, 1.9f, 0.38f, 0.3f, car.paint(), 0.24f);
    // Extrude takes a flat outline, so the turn by -90 degrees makes its first coordinate run
    // along the car. The fin then reaches from z = -0.6, just behind the roof, to -2.2 near the
    // wing.
    car.parts().At({.angles = {0, -90, 0}}, [&] {
        car.parts().Use(kCarbon).Extrude({{-2.15f, 0.8f}, {-0.6f, 1.05f}, {-0.6f, 1.11f}, {-2.2f, 1.16f}}, -0.012f, 0);
    });
}

}  // namespace

// The badge at 0.625 is 0.095 across and ends near 0.67, just under the lamp strip that begins at
// 0.695, so badgeY cannot rise much.
CarDesign Zevrith() {
    return {
        .name = "Zevrith",
        .paint = Paint(0x7a35f0, 0.8f),
        .shape =
            {.width = 2.02f,
             .floor = 0.11f,
             .tail =
                 {.z = -2.36f, .corner = 0.2f, .sweep = 0.06f, .prow = 0.75f, .lean = 0, .tuck = 0.4f, .lift = 0.14f},
             .nose = {.z = 2.4f, .corner = 0.3f, .sweep = 0.24f, .prow = 0.3f, .lean = 0.6f, .tuck = 0},
             .spine = {{-2.36f, 0.8f}, {-1.4f, 0.85f}, {0, 0.8f}, {1.35f, 0.69f}, {1.95f, 0.55f}, {2.4f, 0.4f}},
             .wings = {{-2.36f, 0.06f}, {-1.4f, 0.12f}, {0.2f, -0.02f}, {1.45f, 0.17f}, {2.4f, 0.05f}},
             .shoulder = 0.18f,
             .hollow = 0.09f,
             .waist = 0.07f,
             .rearAxle = -1.42f,
             .frontAxle = 1.38f,
             .wheelRadius = 0.355f,
             .cabin = CabinShape{.back = -2.0f,
                                 .roofBack = -0.55f,
                                 .roofFront = 0.35f,
                                 .cowl = 1.4f,
                                 .height = 1.14f,
                                 .baseWidth = 1.38f,
                                 .roofWidth = 0.92f,
                                 .tailWidth = 0.4f,
                                 .windowEnd = {-0.65f, -0.35f},
                                 .rearWindow = false,
                                 .roof = kGlossBlack,
                                 .pillars = kGlossBlack}},
        .wheels = {.lip = kIce.Shaded(0.8f),
                   .caliper = Paint(0x5fe6ff),
                   .rim = 0.8f,
                   .spokes = 9,
                   .spokeWidth = {0.08f, 0.17f},
                   .twistDegrees = 24},
        .dress = Dress,
        .emblem = {{0, -0.28f}, {0.38f, -0.28f}, {0.2f, 0}, {0.12f, -0.1f}, {0.02f, 0.1f}, {0.12f, 0.25f}, {0, 0.42f}},
        .plateY = 0.49f,
        .badgeY = 0.625f,
        .cockpit = {.binnacle = Binnacle::Angular,
                    .wheel = SteeringWheel::Racing,
                    .dash = Rgb(0x22232b),
                    .leather = Rgb(0x565b6e),
                    .inlay = Rgb(0x5a2bb8),
                    .lining = Rgb(0x2b2d38),
                    .accent = kIce.color,
                    .bulge = -0.03f,
                    .wings = 0.06f},
    };
}

}  // namespace content
