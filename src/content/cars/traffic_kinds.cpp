/*
 * Describes the vehicles of the traffic as data: a lofted body shape, the overall size, the paints
 * and a function that dresses the body with lamps, windows and trim. Positions across the car are
 * given for the half with x from zero up, so a part that crosses the middle starts at x = 0. Side
 * views take z and height, front and rear views x and height. Some dress functions leave small
 * parts out when Detail::Traffic is not shown, so what must be seen from afar belongs outside that
 * check.
 */
#include "content/cars/traffic_kinds.h"

namespace content {
namespace {

constexpr NamedPaint kWhite{"White", 0xeceef0}, kSilver{"Silver", 0xaab2bc}, kGraphite{"Graphite", 0x6b7484};
constexpr NamedPaint kRed{"Red", 0xc92a2a}, kBlue{"Blue", 0x2a64c8}, kGreen{"Green", 0x2f8f5b};
constexpr NamedPaint kYellow{"Yellow", 0xf5bd1f}, kOrange{"Orange", 0xe8741c}, kSand{"Sand", 0xc9b48a};
constexpr Surface kWindow = kGlass.Shaded(1.5f);

/// Lamps, grille and bumper, with the lamps at that height.
void DressNose(Coachwork& car, float y) {
    // The pieces hang on the half width and the lamp height. For the saloon, with half width 1 and
    // y 0.68, the lamp spans x 0.52 to 0.84, the dark grille ends at 0.46, and the bumper reaches
    // up to 0.42, which is 0.2 above the floor.
    const float side = car.shape().width / 2, floor = car.shape().floor;
    car.Headlamp(Oblong(View::Front, {side - 0.48f, y - 0.06f}, {side - 0.16f, y + 0.06f}));
    car.Patch(Oblong(View::Front, {0, y - 0.12f}, {side - 0.54f, y + 0.05f}), kVoid);
    car.Patch(Oblong(View::Front, {0, 0}, {side - 0.25f, floor + 0.2f}), kPlastic);
}

/// A lamp between two corners, a number plate at that height, and the bumper.
void DressTail(Coachwork& car, vec2 lampFrom, vec2 lampTo, float plateY) {
    // The black patch is 0.025 larger than the lamp on each side, so it frames the lamp that is
    // laid over it next.
    car.Patch(Oblong(View::Rear, lampFrom - 0.025f, lampTo + 0.025f), kGlossBlack, 2);
    car.TailLamp(Oblong(View::Rear, lampFrom, lampTo));
    car.Patch(Oblong(View::Rear, {0, 0}, {car.shape().width / 2, car.shape().floor + 0.24f}), kPlastic);
    car.NumberPlate(car.PointAt(View::Rear, {0, plateY}));
}

void DressCabin(Coachwork& car) {
    car.SideWindows();
    car.DoorMirror(car.paint());
}

void DressSaloon(Coachwork& car) {
    DressCabin(car);
    DressNose(car, 0.68f);
    DressTail(car, {0.44f, 0.78f}, {0.88f, 0.92f}, 0.72f);
    // Ends at x 0.44, where the saloon's lamp begins, so the chrome runs right up to it.
    car.Stripe(View::Rear, {{0, 0.87f}, {0.44f, 0.87f}}, 0.035f, kChrome);
}

void DressTaxi(Coachwork& car) {
    DressSaloon(car);
    car.Stripe(View::Side, {{-0.9f, 0.7f}, {0.95f, 0.7f}}, 0.1f, kGlossBlack, 1);
    if (!car.Shows(Detail::Traffic)) return;
    car.parts().Use(Lit(0xfff3c4)).TaperedBox({0.12f, 1.48f, -0.35f}, {0.24f, 0.2f}, {0.24f, 0.1f}, 0.15f);
}

void DressHatchback(Coachwork& car) {
    DressCabin(car);
    DressNose(car, 0.7f);
    DressTail(car, {0.58f, 0.8f}, {0.88f, 1.0f}, 0.74f);
    car.Spoiler(-1.68f, 1.24f, 0, car.paint());
}

void DressSuv(Coachwork& car) {
    DressCabin(car);
    DressNose(car, 0.92f);
    DressTail(car, {0.5f, 1.0f}, {0.94f, 1.14f}, 0.86f);
    car.Patch(Oblong(View::Rear, {0, 1.04f}, {0.5f, 1.11f}), kGlossBlack);
    // Box takes a centre and a size, so the rail runs from z -1.7 to 0.2, and its underside at
    // 1.82 sinks 0.02 below the 1.84 roof, leaving no gap.
    if (car.Shows(Detail::Traffic)) car.parts().Use(kAlloy).Box({0.58f, 1.85f, -0.75f}, {0.05f, 0.06f, 1.9f});
}

void DressPickup(Coachwork& car) {
    DressCabin(car);
    DressNose(car, 0.95f);
    DressTail(car, {0.76f, 0.82f}, {0.96f, 1.16f}, 0.72f);
    // The top view takes x and then z: the load bed runs from z -2.45 to -0.75, just short of the
    // cabin's back at -0.72.
    car.Patch(Oblong(View::Top, {0, -2.45f}, {0.82f, -0.75f}), kPlastic);
    car.Patch(Oblong(View::Rear, {0, 1.04f}, {0.16f, 1.1f}), kPlastic);
    if (!car.Shows(Detail::Traffic)) return;
    car.parts().Use(kChrome).Tube({{0.78f, 1.2f, -1.0f}, {0.64f, 1.8f, -0.85f}, {0, 1.82f, -0.85f}}, 0.045f, 4);
    car.parts().Use(Rgb(0xb98a4e)).Box({0.32f, 1.32f, -1.75f}, {0.56f, 0.3f, 0.8f});
}

void DressVan(Coachwork& car) {
    // Does without DressCabin, because BoxShape sets no cabin; the windows are patches laid
    // straight on the body.
    DressNose(car, 0.9f);
    DressTail(car, {0.8f, 0.8f}, {0.97f, 1.3f}, 0.72f);
    car.Patch({View::Front, {{0, 1.34f}, {0.86f, 1.34f}, {0.8f, 2.0f}, {0, 2.02f}}}, kWindow);
    car.Patch({View::Side, {{0.45f, 1.3f}, {1.62f, 1.24f}, {1.12f, 1.92f}, {0.45f, 1.92f}}}, kWindow);
    // Starts 0.07 from the middle, which leaves room for the upright stripe drawn next.
    car.Patch(Oblong(View::Rear, {0.07f, 1.38f}, {0.72f, 1.92f}), kWindow);
    car.Stripe(View::Rear, {{0, 0.55f}, {0, 2.1f}}, 0.025f, kPlastic);
    car.Stripe(View::Side, {{-2.3f, 0.92f}, {1.0f, 0.92f}}, 0.09f, kPlastic, 1);
    if (car.Shows(Detail::Traffic)) car.parts().Use(kPlastic).Box({1.1f, 1.42f, 1.4f}, {0.16f, 0.26f, 0.08f});
}

void AddCargoBox(Coachwork& car) {
    // These must agree with the lorry's size in TrafficKinds(): twice 1.17 is its width of 2.34,
    // the top is its height of 3.25, and from -3.5 to the cab's nose at 3.5 makes its length of 7.
    constexpr float kBack = -3.5f, kFront = 1.6f, kSide = 1.17f, kBottom = 1.05f, kTop = 3.25f;
    constexpr Surface kPanel = Paint(0xf2f4f6, 0.1f);
    MeshBuilder& parts = car.parts();
    const auto slab = [&](const Surface& surface, vec3 from, vec3 to) {
        parts.Use(surface).Box((from + to) / 2.0f, to - from);
    };
    // Lays a flat piece on the rear doors. A larger proud moves it further out behind them, and
    // pieces that overlap need different values, as here from 0.012 for the painted band up to
    // 0.035 for the lights, or their faces would coincide and flicker.
    const auto onDoor = [&](const Surface& surface, vec2 from, vec2 to, float proud) {
        parts.Use(surface).Panel({(from + to) / 2.0f, kBack - proud}, to - from);
    };
    slab(kPanel, {0, kBottom, kBack}, {kSide, kTop, kFront});
    // The frame is set in by 0.08 at the side and 0.02 at the back, and its front end at 1.8 runs
    // into the cab, whose body begins at 1.7.
    slab(kPlastic, {0, 0.5f, kBack + 0.02f}, {kSide - 0.08f, kBottom, kFront + 0.2f});
    onDoor(car.paint(), {0, 1.5f}, {kSide, 2.0f}, 0.012f);
    // Placed by a point in space, since the lorry's rear is this box, while its lofted body is
    // just the cab.
    car.TailLamp(vec3(0.84f, 0.8f, kBack), {0.4f, 0.17f});
    if (!car.Shows(Detail::Traffic)) return;

    car.NumberPlate({0, 0.78f, kBack});

    onDoor(kGunmetal, {0, kBottom}, {0.015f, kTop}, 0.02f);
    onDoor(kGunmetal, {kSide - 0.07f, kBottom}, {kSide, kTop}, 0.02f);
    onDoor(kGunmetal, {0, kTop - 0.08f}, {kSide, kTop}, 0.025f);
    onDoor(kAlloy.Shaded(0.7f), {0.3f, kBottom}, {0.34f, kTop}, 0.02f);
    onDoor(Lit(0xffc21f).Shaded(0.85f), {0, kBottom}, {kSide, kBottom + 0.08f}, 0.03f);
    onDoor(kTailLight, {kSide - 0.22f, kTop - 0.07f}, {kSide - 0.08f, kTop - 0.01f}, 0.035f);
    const float x = kSide + 0.01f;
    // Carries the painted band of the doors, 1.5 to 2.0 high, round the corner and widens it
    // toward the front, where it spans 2.1 to 2.9. It stands 0.01 off the box so that the faces do
    // not coincide.
    parts.Use(car.paint())
        .Polygon({{x, 1.5f, kBack},
                  {x, 2.0f, kBack},
                  {x, 2.0f, -0.6f},
                  {x, 2.9f, kFront},
                  {x, 2.1f, kFront},
                  {x, 1.5f, -0.3f}});
}

void DressLorry(Coachwork& car) {
    DressNose(car, 0.9f);
    car.Patch({View::Front, {{0, 1.6f}, {0.98f, 1.6f}, {0.94f, 2.36f}, {0, 2.36f}}}, kWindow);
    car.Patch({View::Side, {{2.2f, 1.62f}, {3.1f, 1.5f}, {3.0f, 2.3f}, {2.2f, 2.3f}}}, kWindow);
    car.Patch(Oblong(View::Front, {0, 1.08f}, {0.7f, 1.42f}), kPlastic);
    AddCargoBox(car);
}

void DressBus(Coachwork& car) {
    DressNose(car, 0.8f);
    DressTail(car, {0.86f, 0.9f}, {1.08f, 1.45f}, 0.82f);
    car.Patch(Oblong(View::Front, {0, 1.25f}, {1.04f, 2.7f}), kWindow);
    car.Patch(Oblong(View::Side, {-3.7f, 1.55f}, {3.75f, 2.55f}), kWindow);
    car.Patch(Oblong(View::Rear, {0, 1.85f}, {0.95f, 2.7f}), kWindow);
    if (!car.Shows(Detail::Traffic)) return;
    // Splits the single side pane into bays. The posts reach from 1.55 to 2.55, exactly the height
    // of the pane.
    for (const float z : {-2.3f, -0.8f, 0.7f, 2.2f}) car.Stripe(View::Side, {{z, 1.55f}, {z, 2.55f}}, 0.09f, kGunmetal);
    car.Stripe(View::Side, {{-3.8f, 1.3f}, {3.8f, 1.3f}}, 0.16f, Paint(kWhite.hex), 1);
    car.Stripe(View::Rear, {{0, 1.65f}, {1.1f, 1.65f}}, 0.14f, Paint(kWhite.hex));
    for (const float y : {1.08f, 1.2f, 1.32f}) car.Stripe(View::Rear, {{0, y}, {0.62f, y}}, 0.06f, kPlastic);
    car.Patch(Oblong(View::Rear, {0, 2.5f}, {0.3f, 2.63f}), Lit(0xffb02e), 2);
    car.parts().Use(Paint(kWhite.hex)).Box({0.35f, 3.05f, -1}, {0.7f, 0.18f, 2.4f});
}

BodyShape SaloonShape() {
    // The ends at z -2.3 and 2.3 appear in tail, nose and spine and must move together, along with
    // the 4.6 length in TrafficKinds(). Fields left out, the axles among them, keep BodyShape's
    // own defaults.
    return {.width = 2.0f,
            .floor = 0.22f,
            .tail = {.z = -2.3f, .sweep = 0.08f, .prow = 0.55f, .lean = 0.15f},
            .nose = {.z = 2.3f},
            .spine = {{-2.3f, 1.02f}, {-1.3f, 1.06f}, {1.1f, 1.02f}, {2.3f, 0.8f}},
            .flare = 0,
            .cabin = CabinShape{.back = -1.75f,
                                .roofBack = -1.05f,
                                .roofFront = 0.3f,
                                .cowl = 1.12f,
                                .height = 1.5f,
                                .baseWidth = 1.74f,
                                .roofWidth = 1.32f,
                                .windowEnd = {-1.3f, -0.9f},
                                .posts = {-0.3f}}};
}

BodyShape HatchbackShape() {
    return {.width = 2.0f,
            .floor = 0.22f,
            .tail = {.z = -2.0f, .sweep = 0.06f, .prow = 0.55f, .lean = 0.12f},
            .nose = {.z = 2.0f, .lean = 0.35f},
            .spine = {{-2.0f, 1.08f}, {1.1f, 1.04f}, {2.0f, 0.82f}},
            .flare = 0,
            .rearAxle = -1.28f,
            .frontAxle = 1.24f,
            .cabin = CabinShape{.back = -1.92f,
                                .roofBack = -1.55f,
                                .roofFront = 0.3f,
                                .cowl = 1.15f,
                                .height = 1.56f,
                                .baseWidth = 1.74f,
                                .roofWidth = 1.36f,
                                .windowEnd = {-1.35f, -1.1f},
                                .posts = {-0.3f}}};
}

BodyShape SuvShape() {
    return {.width = 2.08f,
            .floor = 0.32f,
            .tail = {.z = -2.3f, .corner = 0.2f, .sweep = 0.05f, .prow = 0.65f, .lean = 0.08f},
            .nose = {.z = 2.3f, .corner = 0.2f, .prow = 0.7f},
            .spine = {{-2.3f, 1.24f}, {1.1f, 1.22f}, {2.3f, 1.06f}},
            .flare = 0,
            .rearAxle = -1.38f,
            .frontAxle = 1.42f,
            .wheelRadius = 0.41f,
            .cabin = CabinShape{.back = -2.24f,
                                .roofBack = -1.98f,
                                .roofFront = 0.45f,
                                .cowl = 1.12f,
                                .height = 1.84f,
                                .roofDrop = 0.02f,
                                .baseWidth = 1.84f,
                                .roofWidth = 1.52f,
                                .windowEnd = {-1.85f, -1.7f},
                                .posts = {-1.15f, -0.2f}}};
}

BodyShape PickupShape() {
    BodyShape shape = SuvShape();
    // Assigning a whole group resets what it leaves out: the tail's prow falls back to the default
    // and not to the SUV's 0.65. The nose changes in z alone and keeps the SUV's corner and prow.
    shape.tail = {.z = -2.6f, .corner = 0.1f, .sweep = 0, .lean = 0, .tuck = 0};
    shape.nose.z = 2.6f;
    shape.spine = {{-2.6f, 1.24f}, {1.3f, 1.24f}, {2.6f, 1.1f}};
    shape.wings = {{0, -0.015f}};
    shape.rearAxle = -1.55f;
    shape.frontAxle = 1.7f;
    shape.cabin = {.back = -0.72f,
                   .roofBack = -0.55f,
                   .roofFront = 0.75f,
                   .cowl = 1.38f,
                   .height = 1.86f,
                   .roofDrop = 0.02f,
                   .baseWidth = 1.84f,
                   .roofWidth = 1.52f,
                   .tailWidth = 1,
                   .windowEnd = {-0.35f, -0.3f}};
    return shape;
}

/// A tall body without a separate glasshouse.
BodyShape BoxShape(float width, Outline spine, vec2 axles, float wheelRadius) {
    // The spine must have at least one point, as its first and last give the ends of the body. The
    // members are initialised in order, so both are read before std::move takes the spine away.
    // Wheels of radius 0.48 put the floor at 0.36.
    return {.width = width,
            .floor = wheelRadius * 0.75f,
            .tail = {.z = spine.front().x, .corner = 0.14f, .sweep = 0, .prow = 1.2f, .lean = 0.04f, .tuck = 0},
            .nose = {.z = spine.back().x, .corner = 0.2f, .sweep = 0.08f, .prow = 1.0f, .lean = 0.1f, .tuck = 0.05f},
            .spine = std::move(spine),
            .shoulder = 0.18f,
            .hollow = 0,
            .flare = 0,
            .rearAxle = axles.x,
            .frontAxle = axles.y,
            .wheelRadius = wheelRadius};
}

}  // namespace

const std::vector<TrafficKind>& TrafficKinds() {
    // The number of paints sets a kind's weight in an even draw over the models: the saloon has 4
    // of the 19, the taxi 1. The list is static because ListModels keeps references into it.
    static const std::vector<TrafficKind> kinds{
        {"Saloon", {2.0f, 1.5f, 4.6f}, SaloonShape(), DressSaloon, {kSilver, kBlue, kRed, kGraphite}},
        {"Taxi", {2.0f, 1.5f, 4.6f}, SaloonShape(), DressTaxi, {kYellow}},
        {"Hatchback", {2.0f, 1.56f, 4.0f}, HatchbackShape(), DressHatchback, {kRed, kGreen, kWhite, kOrange}},
        {"Suv", {2.08f, 1.84f, 4.6f}, SuvShape(), DressSuv, {kWhite, kBlue, kSand}},
        {"Pickup", {2.08f, 1.86f, 5.2f}, PickupShape(), DressPickup, {kRed, kGreen}},
        {"Van",
         {2.1f, 2.2f, 5.0f},
         BoxShape(2.1f, {{-2.5f, 2.18f}, {0.6f, 2.2f}, {1.15f, 2.1f}, {1.85f, 1.28f}, {2.5f, 1.02f}}, {-1.5f, 1.6f},
                  0.37f),
         DressVan,
         {kWhite, kYellow}},
        {"Lorry",
         {2.34f, 3.25f, 7.0f},
         BoxShape(2.26f, {{1.7f, 2.6f}, {3.5f, 2.52f}}, {-2.0f, 2.5f}, 0.48f),
         DressLorry,
         {kBlue, kRed}},
        {"Bus",
         {2.36f, 3.0f, 8.2f},
         BoxShape(2.36f, {{-4.1f, 3.0f}, {4.1f, 3.0f}}, {-2.3f, 2.5f}, 0.48f),
         DressBus,
         {kOrange}},
    };
    return kinds;
}

}  // namespace content
