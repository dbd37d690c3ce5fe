/*
 * Describes a rally-style car in white with a blue and red livery. Dress first calls PaintLivery
 * for the bands and stripes, then fits windows, lamps, grilles and wing over the same body. Most
 * details are outlines on the Coachwork, while the round front lamps and the flaps behind the
 * wheels are solid pieces added through parts(). The lamps take their depth from the finished body
 * surface, and the flaps follow the axle positions in the shape.
 */
#include "content/cars/designs/car_design.h"

namespace content {
namespace {

// The team colours are shared by the livery, mirrors, scoop, wing, flaps, brake calipers and
// cockpit stripes, so a change here reaches all of these.
constexpr Surface kTeamRed = Paint(0xe02828), kTeamBlue = Paint(0x1747a8), kGold{Rgb(0xd9a833), 0.45f};

void PaintLivery(Coachwork& car) {
    car.Patch(
        {View::Side, {{-2.0f, 0.76f}, {-0.9f, 0.72f}, {-0.2f, 0.26f}, {0.2f, 0.26f}, {-0.75f, 0.88f}, {-2.0f, 0.9f}}},
        kTeamBlue);
    // The slanted edges of both bands go back 0.95 while rising 0.62. That keeps the red band 0.2
    // wide and the gap to the blue one 0.07 along the whole slant.
    car.Patch({View::Side, {{0.27f, 0.26f}, {0.47f, 0.26f}, {-0.48f, 0.88f}, {-0.68f, 0.88f}}}, kTeamRed);
    // Each stripe is laid in two pieces, as body and cabin are patched separately and the
    // windscreen lies between. The roof piece, from z = -0.85 to 0.17, stays inside the roof's
    // -0.92 to 0.25; the front piece starts at 0.95, just behind the cowl at 1.0.
    const auto stripe = [&](float from, float to, const Surface& colour) {
        car.Patch(Oblong(View::Top, {from, 0.95f}, {to, 2.1f}), colour);
        car.CabinPatch(Oblong(View::Top, {from, -0.85f}, {to, 0.17f}), colour);
    };
    stripe(0, 0.2f, kTeamBlue);
    stripe(0.23f, 0.3f, kTeamRed);
}

void Dress(Coachwork& car) {
    PaintLivery(car);
    car.SideWindows();
    car.Door(-0.45f, 0.75f);
    car.DoorMirror(kTeamRed);
    car.Skirt(kPlastic);

    car.Patch({View::Front, {{0, 0.6f}, {0.82f, 0.6f}, {0.83f, 0.745f}, {0, 0.73f}}, 0.02f}, kGlossBlack, 2);
    car.Headlamp({View::Front, {{0.52f, 0.625f}, {0.79f, 0.625f}, {0.8f, 0.72f}, {0.5f, 0.71f}}, 0.02f});
    car.Grille({View::Front, {{0, 0.27f}, {0.46f, 0.27f}, {0.5f, 0.49f}, {0, 0.49f}}, 0.03f}, 4, kGunmetal);
    car.Grille(Oblong(View::Front, {0.6f, 0.29f}, {0.8f, 0.46f}, 0.03f), 2);
    for (const float x : {0.13f, 0.35f}) {
        // The test does not depend on x, so the loop adds either both lamps or none. Coarser
        // builds leave them out.
        if (!car.Shows(Detail::Race)) break;
        const vec3 lamp = car.PointAt(View::Front, {x, 0.6f});
        // The housing starts 0.05 behind the body surface, so that no gap opens where the nose
        // curves away. At its widest radius of 0.095, the lamps at 0.13 and 0.35 still stand 0.03
        // apart.
        car.parts().Use(kPlastic).Cylinder(lamp - vec3(0, 0, 0.05f), lamp + vec3(0, 0, 0.06f), 0.07f, 0.095f, 12);
        car.parts().Use(Rgb(0xffd95a), 0.6f, 0.6f).Sphere(lamp + vec3(0, 0, 0.06f), {0.08f, 0.08f, 0.018f}, 8);
    }
    car.Scoop(1.5f, {0.4f, 0.06f}, kTeamBlue);
    car.Grille(Oblong(View::Top, {0.38f, 1.3f}, {0.56f, 1.62f}, 0.03f), 4, kGunmetal);
    car.Splitter(0.05f, kPlastic);

    car.Patch(Oblong(View::Rear, {0, 0.74f}, {0.82f, 0.89f}, 0.02f), kGlossBlack);
    car.TailLamp(Oblong(View::Rear, {0.36f, 0.77f}, {0.66f, 0.86f}, 0.015f));
    car.Patch(Oblong(View::Rear, {0.68f, 0.77f}, {0.79f, 0.86f}, 0.015f), kAmberLens, 3);
    car.Diffuser(0.55f, 0.44f, 2);
    car.Exhaust({0.58f, 0.36f}, {0.065f, 0.065f});
    car.Wing({-2.16f, 1.33f}, 1.6f, 0.34f, 0.5f, kTeamBlue, 0.16f);
    // Each flap hangs 0.41 behind its axle, at z = -1.67 and 0.89. It is 0.28 wide around x =
    // 0.82, so its outer edge meets the body's half width of 0.96.
    for (const float axle : {car.shape().rearAxle, car.shape().frontAxle}) {
        car.parts().Use(kTeamRed.color).Box({0.82f, 0.22f, axle - 0.41f}, {0.28f, 0.26f, 0.015f});
    }
}

}  // namespace

CarDesign Skerrik() {
    return {
        .name = "Skerrik",
        .paint = Paint(0xeef0f2),
        .shape = {.width = 1.92f,
                  .floor = 0.21f,
                  .tail = {.z = -2.1f, .corner = 0.16f, .sweep = 0.06f, .prow = 0.55f, .lean = 0.08f},
                  .nose = {.z = 2.14f, .corner = 0.18f, .sweep = 0.12f, .lean = 0.18f, .tuck = 0.05f, .lift = 0.01f},
                  .spine = {{-2.1f, 0.98f}, {-1.5f, 1.0f}, {0.95f, 0.98f}, {1.7f, 0.9f}, {2.14f, 0.78f}},
                  .wings = {{0, -0.035f}},
                  .shoulder = 0.1f,
                  .hollow = 0.01f,
                  .flare = 0.065f,
                  .rearAxle = -1.26f,
                  .frontAxle = 1.3f,
                  .cabin = CabinShape{.back = -1.68f,
                                      .roofBack = -0.92f,
                                      .roofFront = 0.25f,
                                      .cowl = 1.0f,
                                      .height = 1.42f,
                                      .roofDrop = 0.03f,
                                      .baseWidth = 1.58f,
                                      .roofWidth = 1.22f,
                                      .windowEnd = {-1.15f, -0.72f},
                                      .posts = {-0.45f}}},
        .wheels = {.metal = kGold,
                   .lip = kGold,
                   .caliper = kTeamRed,
                   .rim = 0.68f,
                   .spokes = 12,
                   .spokeWidth = {0.07f, 0.1f}},
        .dress = Dress,
        .emblem =
            {{0, -0.38f}, {0.12f, -0.38f}, {0.06f, -0.14f}, {0.28f, -0.08f}, {0.42f, 0.26f}, {0.1f, 0.08f}, {0, 0.26f}},
        .plateY = 0.6f,
        .badgeY = 0.815f,
        .cockpit = {.binnacle = Binnacle::Pods,
                    .wheel = SteeringWheel::Racing,
                    .console = Console::Gauges,
                    .leather = Rgb(0x1f3f86),
                    .inlay = Rgb(0x24262b),
                    .accent = Rgb(0xffc928),
                    .paleDials = true,
                    .scoop = true,
                    .stripes = kTeamBlue.color},
    };
}

}  // namespace content
