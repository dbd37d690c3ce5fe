/*
 * Models what the driver sees from the seat: the dashboard with its dials' housings, console and
 * vents, the doors, pillars and roof, the bonnet ahead, and the steering wheel. AddFurniture and
 * AddBonnet work in coordinates whose origin is the driver's eye, with y up and z forward, so
 * nearly everything below the windscreen has a negative y. Parts that are alike on both sides are
 * given for the right half about the car's middle and pass through OnBothSides. The steering wheel
 * is modelled about its own centre instead, so the caller has to place it. Flat layers are kept
 * apart by a few thousandths in z, the smaller z being nearer the driver.
 */
#include "content/cars/cockpit/furniture.h"

#include "content/cars/body/panels.h"
#include "content/cars/cockpit.h"
#include "content/cars/cockpit/instruments.h"
#include "content/modelling/outlines.h"

namespace content {
namespace {

// The eye sits 0.3 left of the car's middle, so from the eye the middle is at x = 0.3.
constexpr float kMiddleX = -kCockpitEye.x, kHalfWidth = 0.8f;
// kRecess has full glow, so it keeps its near-black colour whatever light falls on it.
constexpr Surface kSatin{Rgb(0xaab0ba), 0.3f}, kRecess{Rgb(0x08090c), 0, 1}, kSwitch{Rgb(0x3d4048)};

Surface Glowing(Color color) {
    return {color, 0, 1};
}

/// Fills an anticlockwise outline so that the driver sees it.
void AddFace(MeshBuilder& mesh, const Outline& outline, float z) {
    // Reversing the points makes the face look back along -z, toward the driver.
    mesh.Polygon(AtDepth({outline.rbegin(), outline.rend()}, z));
}

/// Draws `shapes`, given for the right half of a car whose middle is at x = 0, on both sides.
void OnBothSides(MeshBuilder& mesh, const MeshBuilder::Shapes& shapes) {
    mesh.At({{kMiddleX, 0, 0}}, [&] { mesh.Mirrored(shapes); });
}

// Sweeps one profile across the car. It starts at the far edge under the windscreen, comes toward
// the driver, drops down the front and ends as a dark floor below the eye. A band's surface covers
// the strip from its own point to the next one, so the last band gives just a point.
void AddDashboard(MeshBuilder& mesh, const CockpitStyle& style) {
    struct Band {
        vec2 from;  ///< Its z and y.
        Surface surface;
    };
    const Surface dash{style.dash}, leather{style.leather};
    const std::vector<Band> bands{
        {{1.28f, -0.292f}, kRecess},
        {{1.2f, -0.282f}, dash.Shaded(0.75f)},
        {{1.0f, -0.262f}, dash},
        {{0.88f, -0.262f}, {engine::Mix(style.dash, style.accent, 0.6f)}},
        {{0.873f, -0.263f}, dash},
        {{0.825f, -0.275f}, dash},
        {{0.8f, -0.297f}, dash},
        {{0.797f, -0.32f}, kRecess},
        {{0.81f, -0.328f}, {style.inlay, 0.25f}},
        {{0.795f, -0.362f}, {style.inlay, 0.25f}},
        {{0.795f, -0.392f}, Glowing(style.accent)},
        {{0.79f, -0.394f}, leather},
        {{0.755f, -0.4f}, leather},
        {{0.735f, -0.43f}, leather},
        {{0.745f, -0.52f}, leather.Shaded(0.6f)},
        {{0.85f, -0.8f}, kRecess},
        {{0, -0.8f}, kRecess},
    };
    std::vector<Path> sections;
    for (const float across : {-1.04f, -0.85f, -0.6f, -0.3f, 0.0f, 0.3f, 0.6f, 0.85f, 1.04f}) {
        Path& section = sections.emplace_back();
        for (const Band& band : bands) {
            // The far edge follows the curve of the windscreen.
            const float z = band.from.x - std::max(band.from.x - 0.88f, 0.0f) * 0.6f * across * across;
            section.emplace_back(kMiddleX + across * kHalfWidth, band.from.y, z);
        }
    }
    // The profile runs toward the driver, so the sections must run from right to left for the skin
    // to face up and outward.
    std::reverse(sections.begin(), sections.end());
    mesh.Loft(sections, {.creaseDegrees = 60, .surfaceAt = [&](int, int point) { return bands[point].surface; }});
}

/// A bright ring about a round face, with a tube behind it that runs into the dashboard.
void AddBezel(MeshBuilder& mesh, vec3 centre, float radius, const Surface& tube, float hood, int sides) {
    // `beyond` widens the ring and `ahead` moves it away from the driver, so negative values stand
    // out. Every ring has the same number of points, which lets them be lofted together.
    const auto ring = [&](float beyond, float ahead) {
        return AtDepth(Ellipse(centre, vec2(radius + beyond), sides), centre.z + ahead);
    };
    mesh.Use(kSatin).Loft({ring(-0.001f, 0), ring(0.002f, -0.006f), ring(0.005f, -0.003f)},
                          {.closed = true, .creaseDegrees = 120});
    // Dials under a cowl pass a hood of 0 and get the bright ring alone.
    if (hood == 0) return;
    Path peak = ring(0.009f, 0);
    // The hood overhangs most at the top: there the factor is about 1, at the bottom about 0.2. A
    // hood of 0.03 thus reaches out some 0.03 above the dial and 0.006 below it.
    for (vec3& point : peak) point.z -= hood * (0.6f + 0.4f * (point.y - centre.y) / radius);
    Path outer = peak;
    // Pushing the edge 7% outward and slightly back gives the hood a visible thickness.
    for (vec3& point : outer) point += vec3(vec2(point - centre) * 0.07f, 0.006f);
    // The far end lies 0.2 deeper and 0.03 lower, so that the tube sinks into the dashboard.
    Path far = ring(0.004f, 0.2f);
    for (vec3& point : far) point.y -= 0.03f;
    mesh.Use(tube.Shaded(0.4f)).Loft({ring(0.004f, 0), peak}, {.closed = true});
    mesh.Use(tube).Loft({peak, outer, far}, {.closed = true, .creaseDegrees = 100});
}

/// One cowl over both dials, with a mouth of that outline.
void AddCowl(MeshBuilder& mesh, const Outline& mouth, const CockpitStyle& style, float creaseDegrees) {
    // The mouth is given about a point midway between the dials and at their height, and is scaled
    // from there.
    const vec2 middle(0, kDialCentre.y);
    const auto section = [&](float size, float z, float drop) {
        Path path;
        for (const vec2& point : mouth) path.emplace_back(middle + point * size - vec2(0, drop), z);
        return path;
    };
    // The back plate lies 0.002 behind the dials' faces, so it cannot cover them.
    const float back = kDialCentre.z + 0.002f;
    // A negative drop raises the lip, which stands 0.05 nearer the driver than the plate.
    const Path plate = section(1, back, 0), lip = section(0.98f, back - 0.05f, -0.012f);
    const Path seam = section(0.995f, back - 0.053f, -0.012f);
    mesh.Use(kRecess).Polygon({plate.rbegin(), plate.rend()});
    const LoftOptions round{.closed = true, .creaseDegrees = creaseDegrees};
    mesh.Use(Surface{style.dash}.Shaded(0.45f)).Loft({plate, lip}, round);
    mesh.Use(Glowing(engine::Mix(style.dash, style.accent, 0.6f))).Loft({lip, seam}, round);
    // The outer skin swells to 1.15 times the mouth, then shrinks and drops 0.09 on its way
    // forward into the dashboard.
    mesh.Use(style.dash)
        .Loft({seam, section(1.07f, back - 0.04f, -0.014f), section(1.15f, back + 0.08f, 0.006f),
               section(1, 1.05f, 0.09f)},
              round);
}

void AddBinnacle(MeshBuilder& mesh, const CockpitStyle& style) {
    const bool pods = style.binnacle == Binnacle::Pods;
    mesh.Mirrored([&] { AddBezel(mesh, kDialCentre, kDialRadius, {style.dash}, pods ? 0.03f : 0, 24); });
    if (pods) {
        mesh.Use(style.dash).Extrude(RoundedRect({0, -0.285f}, {0.2f, 0.165f}, 0.02f), kDialCentre.z + 0.002f, 0.95f);
        AddFace(mesh.Use(kRecess), RoundedRect({0, -0.226f}, {0.07f, 0.036f}, 0.006f), kDialCentre.z - 0.008f);
    } else if (style.binnacle == Binnacle::Arch) {
        AddCowl(mesh, Rounded({{0.195f, -0.1f}, {0.195f, 0.088f}, {-0.195f, 0.088f}, {-0.195f, -0.1f}}, 0.1f, 6), style,
                80);
    } else {
        // The corners of this mouth turn by roughly 53 to 66 degrees, so a crease angle of 25
        // keeps them sharp where the arch's 80 would smooth them.
        AddCowl(mesh, {{0.17f, -0.1f}, {0.215f, 0}, {0.15f, 0.086f}, {-0.15f, 0.086f}, {-0.215f, 0}, {-0.17f, -0.1f}},
                style, 25);
    }
    // Tell-tale lamps, and the column with its stalks.
    mesh.Mirrored([&] {
        // The triangle points outward, so its mirror image makes a pair of arrows. It lies 0.002
        // in front of the pods' block or the cowl's plate, whichever was built.
        AddFace(mesh.Use(Glowing(Rgb(0x1d5a35))), {{0.006f, -0.27f}, {0.016f, -0.264f}, {0.006f, -0.258f}},
                kDialCentre.z);
        mesh.Use(kPlastic).Cylinder({0.03f, -0.32f, 0.62f}, {0.165f, -0.295f, 0.6f}, 0.006f, 0.01f, 6);
    });
    mesh.Cylinder(kSteeringWheelCentre + vec3(0, -0.008f, 0.02f), {0, -0.4f, 0.8f}, 0.04f, 0.06f, 8, false);
}

// The vent's depth of 0.787 puts it just in front of the dashboard's inlay strip, whose nearest
// edge is at 0.795. If that profile moves, these constants must follow.
void AddVent(MeshBuilder& mesh, float x, const CockpitStyle& style) {
    constexpr float y = -0.356f, z = 0.787f;
    const vec2 size = style.roundVents ? vec2(0.068f) : vec2(0.125f, 0.05f);
    // A margin grows the outline evenly on all sides; the lip and the casing are the same shape at
    // larger margins.
    const auto outline = [&](float margin) {
        return style.roundVents ? Ellipse({x, y}, size / 2.0f + margin, 14)
                                : RoundedRect({x, y}, size + 2 * margin, 0.01f + margin, 2);
    };
    AddFace(mesh.Use(kRecess), outline(0), z);
    const Path lip = AtDepth(outline(0.004f), z - 0.002f);
    mesh.Use(kSatin).Loft({AtDepth(outline(0), z), lip}, {.closed = true});
    mesh.Use(kPlastic).Loft({lip, AtDepth(outline(0.007f), z + 0.03f)}, {.closed = true, .creaseDegrees = 80});
    for (const float up : {-0.28f, 0.0f, 0.28f}) {
        // At 0.28 of the diameter from the centre a circle is only 0.83 of its diameter wide, so
        // the upper and lower slats of a round vent are cut to 0.78.
        const float width = size.x * (style.roundVents && up != 0 ? 0.78f : 0.96f);
        mesh.Use(kSwitch).Panel({x, y + up * size.y, z - 0.002f}, {width, 0.005f});
    }
    mesh.Use(kSatin).Panel({x, y, z - 0.004f}, {0.016f, 0.008f});
}

void AddConsole(MeshBuilder& mesh, const CockpitStyle& style) {
    const vec3 centre = kConsoleCentre;
    if (style.console == Console::Screen) {
        // Frame and backing lie 0.004 and 0.002 behind the console's centre, which leaves that
        // plane free for the screen's picture.
        mesh.Use(kSatin.Shaded(0.5f))
            .Extrude(RoundedRect(centre, kScreenSize + 0.022f, 0.012f), centre.z + 0.004f, centre.z + 0.025f);
        AddFace(mesh.Use(kRecess), RoundedRect(centre, kScreenSize + 0.016f, 0.01f), centre.z + 0.002f);
    } else {
        for (const float step : {-1.0f, 0.0f, 1.0f}) {
            AddBezel(mesh, centre + vec3(step * kGaugePitch, 0, 0), kGaugeRadius, {style.dash}, 0.012f, 14);
        }
    }

    // A bank of switches and knobs, which leans back toward the screen.
    mesh.At({{centre.x - 0.02f, -0.415f, 0.715f}, {22, 0, 0}}, [&] {
        mesh.Use(kPlastic.Shaded(0.7f)).Extrude(RoundedRect({0, -0.05f}, {0.26f, 0.2f}, 0.02f, 2), 0, 0.08f);
        for (int key = -2; key <= 2; ++key) {
            // Five keys at a pitch of 0.044 span from -0.088 to 0.088; the middle one carries the
            // red light.
            mesh.Use(kSwitch).Panel({key * 0.044f, 0.025f, -0.003f}, {0.039f, 0.022f});
            mesh.Use(Glowing(key == 0 ? Rgb(0xff3b2a) : style.accent))
                .Panel({key * 0.044f, 0.028f, -0.004f}, {0.014f, 0.003f});
        }
        for (const float x : {-0.078f, 0.0f, 0.078f}) {
            // The lit disc is 0.003 wider than the foot of its knob, so a thin halo shows around
            // it.
            AddFace(mesh.Use(Glowing(style.accent)), Ellipse({x, -0.025f}, vec2(0.023f), 12), -0.002f);
            mesh.Use(kSwitch).Cylinder({x, -0.025f, -0.016f}, {x, -0.025f, 0}, 0.018f, 0.02f, 12);
        }
    });
    for (const float x : {-0.36f, 0.62f, 0.93f}) AddVent(mesh, x, style);
}

void AddDoor(MeshBuilder& mesh, const CockpitStyle& style) {
    const Outline profile{{0.04f, -0.3f},    {0.01f, -0.288f},  {-0.03f, -0.295f}, {-0.05f, -0.33f},
                          {-0.045f, -0.37f}, {-0.05f, -0.374f}, {-0.07f, -0.8f}};
    // `point` is the strip's upper end. Strip 4, between y = -0.37 and -0.374, is the thin line of
    // light.
    const auto surfaceAt = [&](int, int point) {
        return point < 3    ? Surface{style.dash}
               : point == 3 ? Surface{style.inlay, 0.25f}
               : point == 4 ? Glowing(style.accent)
                            : Surface{style.leather};
    };
    // The offset is from the car's middle, so this needs the frame that OnBothSides sets up.
    mesh.At({{kHalfWidth, 0, 0}}, [&] {
        mesh.Loft({AtDepth(profile, 0), AtDepth(profile, 1.06f)}, {.surfaceAt = surfaceAt});
    });
}

void AddPillarAndRoof(MeshBuilder& mesh, const CockpitStyle& style) {
    // One beam rises from the corner of the dashboard, bends, and runs along the top of the windscreen.
    const Path beam{{0.77f, -0.31f, 1.05f}, {0.735f, -0.12f, 0.89f}, {0.707f, 0.05f, 0.735f},
                    {0.69f, 0.165f, 0.62f}, {0.665f, 0.215f, 0.58f}, {0.625f, 0.243f, 0.57f},
                    {0.56f, 0.256f, 0.58f}, {0.33f, 0.272f, 0.615f}, {0, 0.279f, 0.63f}};
    mesh.Use(style.lining).Tube(beam, 0.028f, 8);
    mesh.Tube({beam[3], {0.7f, 0.205f, 0.52f}, {0.71f, 0.22f, 0.4f}, {0.72f, 0.22f, 0.1f}}, 0.032f, 8);
    mesh.Polygon(
        {beam[4], beam[5], beam[6], beam[7], beam[8], {0, 0.29f, 0.1f}, {0.72f, 0.23f, 0.1f}, {0.7f, 0.21f, 0.52f}});
    Path seal = beam;
    // The inward shift is a share of x, about 0.009 at the foot and 0 in the middle, so the two
    // halves of the seal still meet.
    for (vec3& point : seal) point += vec3(-0.012f * point.x, -0.006f, 0.026f);
    mesh.Use(kRecess).Tube(seal, 0.02f, 4);
    mesh.Use(style.dash).Triangle({0.79f, -0.3f, 0.92f}, {0.755f, -0.2f, 0.95f}, {0.77f, -0.3f, 1.05f});
}

}  // namespace

void AddFurniture(MeshBuilder& mesh, const CockpitStyle& style) {
    AddDashboard(mesh, style);
    AddBinnacle(mesh, style);
    AddConsole(mesh, style);
    OnBothSides(mesh, [&] {
        AddDoor(mesh, style);
        AddPillarAndRoof(mesh, style);
    });
    // These two bars lie the same way round instead of mirroring each other, so they are drawn
    // outside OnBothSides, in the eye's coordinates.
    for (const float x : {-0.25f, 0.38f}) {
        mesh.Use(kRecess).Tube({{x, -0.305f, 1.24f}, {x + 0.12f, -0.284f, 1.27f}, {x + 0.45f, -0.28f, 1.24f}}, 0.005f,
                               4);
    }
}

void AddBonnet(MeshBuilder& mesh, const CockpitStyle& style, const Surface& paint) {
    // The stations run from the outer edge to the middle, which makes the skin face up, and end at
    // 0 so that the halves join. The pair 0.3 and 0.05 bounds the stripe.
    const std::vector<float> across{1.08f, 1.0f, 0.9f, 0.78f, 0.64f, 0.5f, 0.36f, 0.3f, 0.05f, 0};
    // `fall` is the height along the length and `crown` what is added across the width; beyond 0.8
    // the crown drops away to form the side.
    const Outline fall{{0, -0.31f}, {0.35f, -0.305f}, {0.7f, -0.335f}, {1, -0.44f}};
    const Outline crown{{0, style.bulge},
                        {0.3f, style.bulge * 0.85f},
                        {0.52f, -0.012f},
                        {0.8f, style.wings - 0.025f},
                        {1, style.wings * 0.4f - 0.06f},
                        {1.08f, -0.15f}};
    std::vector<Path> sections;
    for (const float along : {0.0f, 0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.88f, 1.0f}) {
        Path& section = sections.emplace_back();
        for (const float part : across) {
            // The crown starts at 30% by the windscreen and is full from along = 0.35. The last
            // term pulls the sides back by 0.24 at part = 1, to follow the curve of the glass.
            section.emplace_back(part * glm::mix(0.86f, 0.78f, along * along),
                                 CurveAt(fall, along) + CurveAt(crown, part) * std::min(0.3f + along * 2, 1.0f),
                                 1.22f + along * 1.4f - 0.24f * part * part);
        }
    }
    // Seen so flatly, full gloss would show the sky and none of the paint.
    const Surface coat{paint.color, 0.38f, 0.12f};
    const auto surfaceAt = [&](int, int point) {
        // The strip from 0.3 to 0.05 takes the stripe's colour; mirrored, it gives two stripes
        // with a gap of painted metal between them. The exact comparison works because both values
        // are the same literal, so change them together.
        return style.stripes && across[point] == 0.3f ? Surface{*style.stripes, coat.gloss, coat.glow} : coat;
    };
    // Leaning the normals outward and back gives the shape more relief than its few pixels of height would show.
    const auto deepen = [](engine::Vertex& vertex) {
        // A normal that leans sideways by about 6 degrees, (0.1, 0.99, 0), comes out leaning by
        // about 19, while an upright one is unchanged.
        vertex.normal = glm::normalize(vertex.normal * vec3(3.5f, 1, 3));
    };
    mesh.Reworked(deepen, [&] {
        OnBothSides(mesh, [&] { mesh.Loft(sections, {.creaseDegrees = 80, .surfaceAt = surfaceAt}); });
    });
    if (style.scoop) {
        mesh.Use(style.stripes.value_or(paint.color), coat.gloss);
        // The height includes the bulge, so the scoop's top rises with the middle of the bonnet.
        mesh.TaperedBox({kMiddleX, -0.31f, 1.75f}, {0.46f, 0.6f}, {0.36f, 0.2f}, 0.035f + style.bulge, {0, 0.2f});
    }
}

void AddSteeringWheel(MeshBuilder& mesh, const CockpitStyle& style) {
    constexpr float kRadius = 0.182f;
    constexpr int kSteps = 36;
    const bool classic = style.wheel == SteeringWheel::Classic, racing = style.wheel == SteeringWheel::Racing;
    const float thickness = classic ? 0.0105f : 0.0145f;
    // Angles start at the right and run anticlockwise. For the racing wheel the clamp flattens the
    // circle, taking 0.032 off the bottom and 0.008 off the top; grips and marks made with this
    // function follow the same shape.
    const auto rim = [&](float from, float to, int steps) {
        Path path = AtDepth(Arc({}, vec2(kRadius), from, to, steps), 0);
        for (vec3& point : path) point.y = racing ? std::clamp(point.y, -0.15f, 0.174f) : point.y;
        return path;
    };
    mesh.Use(style.rim, classic ? 0.4f : 0.08f).Tube(rim(-90, 270, kSteps), thickness, 8);
    // The mark is 0.001 thicker than the rim, or it would be hidden inside it.
    if (racing) mesh.Use(style.accent).Tube(rim(87.5f, 92.5f, 1), thickness + 0.001f, 8);

    mesh.Mirrored([&] {
        if (classic) {
            mesh.Use(kSatin).Extrude({{0, -0.02f}, {kRadius, -0.012f}, {kRadius, 0.012f}, {0, 0.026f}}, 0, 0.005f);
            for (const float x : {0.075f, 0.107f, 0.137f}) {
                // The holes are dark discs laid 0.001 in front of the spoke, not openings. Their
                // radius shrinks outward from 0.0105 to about 0.008.
                AddFace(mesh.Use(kRecess), Ellipse({x, 0.002f}, vec2(0.0135f - x * 0.04f), 10), -0.001f);
            }
            // This leaves just the mirrored part: the lower spoke and the boss below are still
            // added for the classic wheel.
            return;
        }
        mesh.Use(style.rim, 0.08f).Tube(rim(8, 34, 3), thickness + 0.0025f, 8);
        mesh.Use(kPlastic).Extrude(
            {{0, -0.04f}, {0.12f, -0.024f}, {kRadius, -0.026f}, {kRadius, 0.022f}, {0.13f, 0.018f}, {0, 0.036f}},
            -0.006f, 0.012f);
        mesh.Use(racing ? Surface{style.inlay, 0.25f} : kSatin)
            .Tube({{0.05f, 0.03f, -0.007f}, {0.13f, 0.018f, -0.007f}, {0.17f, 0.02f, -0.007f}}, 0.003f, 4);
        for (const float x : {0.085f, 0.115f}) {
            // The pad's face is at -0.006, so the buttons at -0.008 and their lights at -0.009
            // stack up toward the driver.
            AddFace(mesh.Use(kSwitch), RoundedRect({x, -0.001f}, {0.024f, 0.02f}, 0.005f, 1), -0.008f);
            mesh.Use(Glowing(style.accent)).Panel({x, 0, -0.009f}, {0.009f, 0.003f});
        }
        if (racing)
            mesh.Use(kSatin.Shaded(0.6f))
                .Extrude({{0.14f, 0}, {0.165f, 0}, {0.168f, 0.05f}, {0.152f, 0.075f}}, 0.035f, 0.039f);
    });
    mesh.Use(classic ? kSatin : kPlastic)
        .Extrude({{-0.014f, -0.16f}, {0.014f, -0.16f}, {0.03f, 0}, {-0.03f, 0}}, 0, 0.008f);

    const auto boss = [&](float size, float z) {
        return AtDepth(classic || racing ? Ellipse({}, vec2(0.044f * size), 16)
                                         : RoundedRect({0, -0.004f}, vec2(0.125f, 0.094f) * size, 0.035f * size),
                       z);
    };
    // The first ring has size 0 and shrinks to a point, which closes the front of the dome without
    // a separate cap.
    mesh.Use(style.dash)
        .Loft({boss(0, -0.026f), boss(0.75f, -0.025f), boss(0.97f, -0.016f), boss(1, 0.02f)},
              {.closed = true, .creaseDegrees = 80});
}

}  // namespace content
