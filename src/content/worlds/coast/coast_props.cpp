/*
 * Models the beach, village and harbour props and the suspension bridge. Most functions take a
 * seed or nothing and return a Scenery about its own origin, so the same seed gives the same prop.
 * The bridge is different: it is written straight into a section, and its cable's height comes
 * from the position along the whole group, which is what lets separately built sections join up.
 * Props for sloping ground reach below their origin so that no gap opens under them.
 */
#include "content/worlds/coast/coast_props.h"

#include "content/modelling/outlines.h"
#include "content/worlds/kit/landforms.h"
#include "content/worlds/kit/roadside.h"

namespace content {

using engine::kWhite;
using engine::Mix;
using engine::Random;

namespace {

constexpr Color kHolidayColors[] = {Rgb(0xff4d4d), Rgb(0xffc62b), Rgb(0x1fb8e8),
                                    Rgb(0xff7fb0), Rgb(0x35cf8d), Rgb(0xff8a2b)};
// The first colour is listed twice, which makes it the likelier pick.
constexpr Color kPlasters[] = {Rgb(0xfffaf0), Rgb(0xfffaf0), Rgb(0xffe1a0),
                               Rgb(0xffc4ab), Rgb(0xc4e6f5), Rgb(0xfff0d0)};
constexpr Color kRoofTiles = Rgb(0xdd6238);
constexpr Color kWindow = Rgb(0x24466b);
constexpr Color kBridgeRed = Rgb(0xf0452c);

constexpr float kCableX = 10.4f;
constexpr float kTowerHeight = 42;
// Distance of each tower from its end of the group. It has to match the middle of a section
// exactly, or no tower is built.
constexpr float kFirstTower = 168;
// Distance from the group's end at which the cable begins.
constexpr float kAnchor = 24;

/// Draws `shapes` on a wall that faces -z, and again on the one that faces +x.
void OnFrontAndSide(MeshBuilder& mesh, vec2 size, const std::function<void(float width)>& shapes) {
    // Lifted 0.06 off the wall so that the shapes do not flicker against it. The callback gets the
    // width of the wall it is drawing on, which for the side is the building's depth.
    mesh.At({{0, 0, -size.y / 2 - 0.06f}}, [&] { shapes(size.x); });
    mesh.At({{size.x / 2 + 0.06f, 0, 0}, {0, -90, 0}}, [&] { shapes(size.y); });
}

float CableHeight(float along) {
    // Measuring from the nearer end makes the two halves of the bridge mirror images.
    const float fromEnd = std::min(along, kGroupLength - along);
    const bool mainSpan = fromEnd > kFirstTower;
    const float lowest = mainSpan ? kGroupLength / 2 : kAnchor;
    // 0 at the lowest point of the span and 1 at the tower. In the main span both differences are
    // negative, so the ratio is still positive. Closer to the end than kAnchor it would turn
    // negative; callers leave that stretch out.
    const float climb = (fromEnd - lowest) / (kFirstTower - lowest);
    // Both curves give kTowerHeight at 1, so the cable is unbroken over the tower. Halfway up the
    // main span it hangs at 4 + 38 * 0.25 = 13.5.
    return mainSpan ? Mix(4.0f, kTowerHeight, climb * climb) : Mix(0.5f, kTowerHeight, climb * (0.3f + 0.7f * climb));
}

void AddBridgeTower(MeshBuilder& mesh) {
    mesh.Mirrored([&] {
        mesh.Use(Rgb(0xd9d4c8)).TaperedBox({kCableX + 1, -6, 0}, {5.4f, 8}, {4.4f, 6}, 7.4f);
        mesh.Use(kBridgeRed)
            .TaperedBox({kCableX + 0.6f, 1, 0}, {2.6f, 3.4f}, {1.7f, 2.2f}, kTowerHeight + 1, {-0.6f, 0});
        // Each bar crosses from one leg to the other while rising 12; its mirror image completes
        // an X.
        for (float y : {14.0f, 27.0f})
            AddBar(mesh.Use(Shade(kBridgeRed, 0.85f)), {kCableX, y, 0}, {-kCableX, y + 12, 0}, 0.6f);
    });
    // Outside Mirrored because these beams already span both legs; inside, they would be drawn
    // twice in the same place.
    for (float y : {13.0f, 26.5f, 40.0f}) mesh.Use(kBridgeRed).Box({0, y, 0}, {2 * kCableX, 2.2f, 1.8f});
}

}  // namespace

Scenery Parasol(int seed) {
    Random random(seed);
    const Color stripe = Pick(kHolidayColors, random);
    Scenery parasol;
    MeshBuilder& mesh = parasol.solid;
    std::vector<Path> gores;
    for (const vec2& rim : Arc({}, vec2(1.7f), 0, 360, 8))
        gores.push_back({{0, 2.3f, 0}, {rim.x, 2.25f, rim.y}, {0, 3, 0}});
    mesh.Loft(gores, {.creaseDegrees = 0, .surfaceAt = [&](int gore, int) {
                          // Eight gores are an even number, so the two colours still alternate
                          // where the circle closes.
                          return Surface{gore % 2 ? kWhite : stripe, 0, 0.4f};
                      }});
    parasol.near.Use(kWhite).Cylinder({0, -0.5f, 0}, {0, 2.4f, 0}, 0.05f, 0.05f, 3, false);
    return parasol;
}

Scenery BeachHut(int seed) {
    Random random(seed);
    Scenery hut;
    hut.solid.Use(Pick(kHolidayColors, random), 0, 0.15f)
        .Extrude({{-1.4f, -1}, {1.4f, -1}, {1.4f, 2.4f}, {0, 3.4f}, {-1.4f, 2.4f}}, -1.5f, 1.5f);
    // Runs 0.3 past the walls at front and back, so the roof overhangs.
    hut.solid.Use(kWhite).Extrude({{-1.7f, 2.15f}, {0, 3.35f}, {1.7f, 2.15f}, {1.7f, 2.4f}, {0, 3.6f}, {-1.7f, 2.4f}},
                                  -1.8f, 1.8f);
    hut.near.Use(kWhite).Panel({0, 1, -1.55f}, {1, 2});
    return hut;
}

Scenery Sailboat(int seed) {
    Random random(seed);
    Scenery boat;
    MeshBuilder& mesh = boat.solid;
    mesh.Use(kWhite).TaperedBox({0, -0.2f, 0}, {5, 1.2f}, {7.5f, 2.2f}, 1.2f, {0.4f, 0});
    // Each sail is drawn twice with opposite winding, so that it can be seen from either side. The
    // clew's offset in z swings it out of the boat's centre line.
    const auto sail = [&](Color color, vec3 clew, float top) {
        mesh.Use(color, 0, 0.6f).Triangle({0.6f, 1.5f, 0}, {0.6f, top, 0}, clew);
        mesh.Triangle({0.6f, 1.5f, 0}, clew, {0.6f, top, 0});
    };
    sail(kWhite, {-3.2f, 1.7f, 0.8f}, 10);
    sail(Pick(kHolidayColors, random), {4, 1.4f, 0.6f}, 8.8f);
    return boat;
}

Scenery Lighthouse() {
    constexpr int kBands = 5;
    constexpr float kHeight = 19;
    Scenery tower;
    MeshBuilder& mesh = tower.solid;
    AddLump(mesh, {0, -1, 0}, {10, 5, 9}, Rgb(0xb3a48e), 3, 8);
    for (int band = 0; band < kBands; ++band) {
        // One band's top is the next one's bottom, in height and radius alike. Band 1 runs from
        // 0.2 to 0.4: heights 5.8 to 9.6, radii 2.76 to 2.52. The cast avoids whole-number
        // division, which would give 0 throughout.
        const float from = static_cast<float>(band) / kBands, to = (band + 1.0f) / kBands;
        mesh.Use(band % 2 ? Rgb(0xee3b30) : kWhite, 0, 0.15f);
        mesh.Cylinder({0, 2 + kHeight * from, 0}, {0, 2 + kHeight * to, 0}, Mix(3.0f, 1.8f, from), Mix(3.0f, 1.8f, to),
                      10, false);
    }
    // 21 is the top of the bands, 2 + kHeight. The lantern room and roof are stacked on it by hand
    // and must move if kHeight does.
    mesh.Use(kDarkSteel).Cylinder({0, 21, 0}, {0, 21.6f, 0}, 2.2f, 2.8f, 10);
    mesh.Use(Rgb(0xfff0a8), 0, 1).Cylinder({0, 21.6f, 0}, {0, 23.8f, 0}, 1.4f, 1.4f, 8, false);
    mesh.Use(Rgb(0xee3b30)).Cylinder({0, 23.8f, 0}, {0, 26, 0}, 2.1f, 0, 8);
    return tower;
}

Scenery Villa(int seed) {
    constexpr float kStorey = 3;
    Random random(seed);
    const vec2 size{random.Float(6, 8), random.Float(7, 10)};
    const int storeys = random.Int(2, 4);
    const float height = storeys * kStorey + 0.4f;
    const Color trim = Pick(kHolidayColors, random);

    Scenery villa;
    // The walls start 4 below the origin to reach the ground on a hillside; adding 4 to the height
    // brings their top back to `height`.
    villa.solid.Use(Pick(kPlasters, random), 0, 0.2f).TaperedBox({0, -4, 0}, size, size, height + 4);
    villa.solid.Use(Shade(kRoofTiles, random.Float(0.9f, 1.1f)))
        .TaperedBox({0, height, 0}, size + 1.1f, {0.2f, size.y * 0.4f}, 2.1f);
    for (MeshBuilder* mesh : {&villa.near, &villa.far}) {
        OnFrontAndSide(*mesh, size, [&](float width) {
            for (int storey = 0; storey < storeys; ++storey) {
                for (float share : {-0.25f, 0.25f}) {
                    const vec3 centre(width * share, storey * kStorey + 1.8f, 0);
                    // Shutters are one wide panel behind the pane, which is half as wide and 0.04
                    // in front. From afar only the pane is drawn.
                    if (mesh == &villa.near) mesh->Use(Shade(trim, 0.85f)).Panel(centre, {1.9f, 1.5f});
                    mesh->Use(kWindow).Panel(centre - vec3(0, 0, 0.04f), {0.95f, 1.5f});
                }
            }
        });
    }
    // The awning is on the +x wall, which faces the road when the villa stands to its left.
    villa.near.Use(trim, 0, 0.3f)
        .TaperedBox({size.x / 2 + 0.6f, 2.7f, 0}, {1.6f, size.y * 0.8f}, {0.1f, size.y * 0.8f}, 0.7f, {-0.7f, 0});
    return villa;
}

Scenery BellTower() {
    constexpr vec2 kSize{4.6f, 4.6f};
    Scenery tower;
    MeshBuilder& mesh = tower.solid;
    mesh.Use(kPlasters[0], 0, 0.2f).TaperedBox({0, -4, 0}, kSize, kSize, 23);
    // Still in the plaster chosen above, since Use holds until it is called again.
    for (float y : {13.0f, 19.0f}) mesh.Box({0, y, 0}, {5.3f, 0.5f, 5.3f});
    OnFrontAndSide(mesh, kSize, [&](float) {
        mesh.Use(kWindow).Polygon({{-0.9f, 14, 0}, {-0.9f, 17, 0}, {0, 17.9f, 0}, {0.9f, 17, 0}, {0.9f, 14, 0}});
    });
    mesh.Use(Rgb(0x1f6fe0), 0, 0.2f).Sphere({0, 19.3f, 0}, {2.4f, 3, 2.4f}, 8);
    return tower;
}

Scenery Bunting() {
    constexpr int kFlags = 22;
    constexpr float kSag = 1;
    const vec3 left(-10.2f, kHeadroom + 1.9f, 0), right(10.2f, left.y, 0);
    Scenery bunting;
    MeshBuilder& mesh = bunting.solid;
    for (vec3 top : {left, right}) AddBar(mesh.Use(kWhite), {top.x, 0, 0}, top, 0.18f);
    for (int flag = 0; flag < kFlags; ++flag) {
        // A flag starts where the last one ended, so their top edges form the string and no wire
        // is needed. Sag takes 1 and a flag 0.9 of the 1.9 above kHeadroom, so the lowest tips
        // come down to it but not below.
        const vec3 from = AlongWire(left, right, kSag, static_cast<float>(flag) / kFlags);
        const vec3 to = AlongWire(left, right, kSag, (flag + 1.0f) / kFlags);
        mesh.Use(kHolidayColors[flag % std::size(kHolidayColors)], 0, 0.5f)
            .Triangle(from, to, (from + to) / 2.0f - vec3(0, 0.9f, 0));
    }
    return bunting;
}

void AddSuspensionBridge(Section& section) {
    constexpr float x = kAsphaltEdgeX;
    for (float side : {-1.0f, 1.0f}) {
        AddStrip(section.solid.Use(Rgb(0xcfcabd)), side,
                 {{x, -1}, {x, 0.16f}, {kVergeEdgeX + 0.1f, 0.16f}, {kVergeEdgeX + 0.1f, -1}});
        for (float y : {0.55f, 1.05f})
            AddBar(section.solid.Use(kBridgeRed), {side * kBarrierX, y, -kHalfSection},
                   {side * kBarrierX, y, kHalfSection}, 0.1f);
        for (float z : EvenlyAlong(12))
            AddBar(section.near.Use(kBridgeRed), {side * kBarrierX, 0, z}, {side * kBarrierX, 1.05f, z}, 0.12f);

        const auto onCable = [&](float z) { return vec3(side * kCableX, CableHeight(section.Along(z)), z); };
        Path cable;
        for (float z = -kHalfSection; z <= kHalfSection; z += 8) {
            // Near the group's ends there is no cable, so this keeps only points at least kAnchor
            // in. Sampling includes both edges of the section when its length is a multiple of 8,
            // and neighbouring tubes then share an end point.
            if (Envelope(section.Along(z), kAnchor) == 1) cable.push_back(onCable(z));
        }
        section.solid.Use(kBridgeRed).Tube(cable, 0.32f, 5);
        for (float z : EvenlyAlong(8)) {
            // Without this, hangers would rise to a height that CableHeight does not define
            // sensibly short of the anchor.
            if (Envelope(section.Along(z), kAnchor) < 1) continue;
            section.solid.Use(Rgb(0xffe9e0)).Cylinder({side * kCableX, 0, z}, onCable(z), 0.08f, 0.08f, 3, false);
        }
        if (section.atGroupEnd())
            section.solid.Use(Rgb(0xd9d4c8)).TaperedBox({side * (kCableX + 0.3f), 0, 0}, {2.8f, 7}, {2.2f, 4}, 2.6f);
    }
    // An exact comparison: the tower goes up only in the two sections whose middle is kFirstTower
    // from an end of the group. Changing that constant or the section's length can leave the
    // cable's peaks without towers.
    if (std::min(section.Along(0), kGroupLength - section.Along(0)) == kFirstTower) AddBridgeTower(section.solid);
}

}  // namespace content
