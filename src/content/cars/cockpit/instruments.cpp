/*
 * Paints the dials, small gauges and console screen into one sheet, then builds flat faces that
 * sample their areas of it, two movable needles and a speed readout made of figure meshes.
 * Painting comes first, because the faces' material is made from the texture it leaves in the
 * parts object. Painting and modelling agree through the shared face rectangles and the rest
 * bearing, so a change to either has to suit both. The readout follows the text handed out for the
 * speed on its own, late in each frame.
 */
#include "content/cars/cockpit/instruments.h"

#include <array>

#include "content/modelling/materials.h"
#include "content/modelling/outlines.h"
#include "content/modelling/painter.h"
#include "engine/ui/text.h"
#include "game/core/config/get_config.h"
#include "game/racing/cockpit/car_body_manager.h"

namespace content {
namespace {

using engine::Object;

/// Needles rest at this bearing and swing clockwise.
constexpr float kRestDegrees = 210, kSweepDegrees = 240;
constexpr Color kNeedle = Rgb(0xff3b2a), kNight = Rgb(0x090b10);

// The faces share one texture.
constexpr engine::ivec2 kSheetSize{512, 384};
constexpr Rect kRevFace{{0, 128}, {256, 384}}, kSpeedFace{{256, 128}, {512, 384}};
constexpr Rect kScreenFace{{0, 0}, {256, 128}};

// Three 84-pixel squares side by side: the last ends at x = 508 of 512, and their upper edge at
// 104 stays below the dials, which begin at 128.
Rect GaugeFace(int index) {
    const vec2 corner(256 + 84 * index, 20);
    return {corner, corner + 84.0f};
}

Rect UvOf(const Rect& face) {
    return {face.min / vec2(kSheetSize), face.max / vec2(kSheetSize)};
}

struct Scale {
    float top;  ///< The reading at the end of the sweep.
    int figureStep;
    int ticksPerFigure;
    float redFrom;
    float figureHeight;
    const char* unit;
};

// The scale comes from the config row whose handle equals the design's name. A speedAngle of 240
// or -240 gives a top of 320, so figures stand every 50 from 0 to 300, seven in all.
Scale SpeedScale(const CarDesign& design) {
    for (const game::CarConfig& row : game::GetConfig::Inst().carsConfig().cars) {
        if (row.handle != design.name) continue;
        const float top = std::abs(row.speedAngle) * kSweepDegrees / 180;
        // More than seven figures would crowd each other.
        const int step = static_cast<int>(std::ceil(top / 64)) * 10;
        return {top, step, 2, top, 18, "KM/H"};
    }
    throw std::runtime_error("No car has the cockpit " + design.name);
}

Color InkOf(const CockpitStyle& style) {
    return style.paleDials ? Rgb(0x15171c) : Rgb(0xf2f6fb);
}

void PaintBlankDial(Painter& sheet, const Rect& face, const CockpitStyle& style) {
    const float radius = face.size().x / 2;
    const Color middle = style.paleDials ? Rgb(0xf6f2e6) : kNight;
    const Color rim = style.paleDials ? Rgb(0xc9c3b2) : engine::Mix(kNight, style.accent, 0.3f);
    sheet.Shade(face, [&](vec2 pixel) {
        return engine::Mix(middle, rim, glm::smoothstep(0.62f, 1.05f, glm::distance(pixel, face.centre()) / radius));
    });
}

void PaintDial(Painter& sheet, const Rect& face, const Scale& scale, const CockpitStyle& style) {
    PaintBlankDial(sheet, face, style);
    const vec2 centre = face.centre();
    // Reading 0 lies at 210 degrees, half the top at 90, straight up, and the top at -30.
    const auto bearing = [&](float reading) { return kRestDegrees - kSweepDegrees * reading / scale.top; };
    sheet.Arc(centre, 122, bearing(0), bearing(scale.redFrom), 4, style.paleDials ? InkOf(style) : style.accent);
    if (scale.redFrom < scale.top) sheet.Arc(centre, 119, bearing(scale.redFrom), bearing(scale.top), 10, kNeedle);
    // Whole ticks are counted, so no rounding error builds up along the scale. The rev counter
    // gets ticks 0 to 16, a reading of 0.5 apart.
    for (int tick = 0; tick * scale.figureStep <= scale.top * scale.ticksPerFigure; ++tick) {
        const float reading = 1.0f * tick * scale.figureStep / scale.ticksPerFigure;
        const vec2 out = Direction(bearing(reading));
        const bool figured = tick % scale.ticksPerFigure == 0;
        // A tick exactly at the start of the red keeps the plain ink: on the rev counter 6.5 is
        // plain and 7 is the first red one.
        const Color ink = reading > scale.redFrom ? kNeedle : InkOf(style);
        sheet.Line({centre + out * (figured ? 105.0f : 112.0f), centre + out * 119.0f}, figured ? 4.5f : 2.5f, ink);
        if (!figured) continue;
        const std::string figure = std::to_string(static_cast<int>(reading));
        // Estimated half size of the text. Pulling the figure inward by it, axis by axis, keeps
        // its outer edge about 99 pixels from the centre: "150" at height 18 would move 21 pixels
        // at the side but 10 at the top.
        const vec2 halfSize = vec2(0.39f * figure.size(), 0.55f) * scale.figureHeight;
        sheet.Text(figure, centre + out * 99.0f - out * halfSize, scale.figureHeight, ink, 0.17f);
    }
    sheet.Text(scale.unit, centre - vec2(0, 42), 13, InkOf(style).WithAlpha(0.7f));
}

void PaintGauge(Painter& sheet, int index, const CockpitStyle& style) {
    constexpr std::array kNames{"FUEL", "OIL", "TEMP"};
    // These needles are painted at fixed bearings, so the small gauges do not move.
    constexpr std::array kBearings{50.0f, 105.0f, 85.0f};
    const vec2 centre = GaugeFace(index).centre();
    PaintBlankDial(sheet, GaugeFace(index), style);
    for (int degrees = 30; degrees <= 150; degrees += 30) {
        const vec2 out = Direction(degrees);
        sheet.Line({centre + out * 28.0f, centre + out * 36.0f}, 3, degrees == 30 ? kNeedle : InkOf(style));
    }
    sheet.Text(kNames[index], centre - vec2(0, 19), 11, InkOf(style));
    sheet.Line({centre, centre + Direction(kBearings[index]) * 30.0f}, 3.5f, kNeedle);
    sheet.Disc(centre, 6, Rgb(0x30333a));
}

/// A route map beside a music player.
void PaintScreen(Painter& sheet, const CockpitStyle& style) {
    constexpr Color kStreet = Rgb(0x2b3c5c), kPanel = Rgb(0x0b1120);
    sheet.Gradient(kScreenFace, Rgb(0x16233d), Rgb(0x0e172b));
    for (const Outline& street : {Outline{{4, 36}, {160, 50}}, Outline{{4, 92}, {70, 84}, {160, 104}},
                                  Outline{{24, 4}, {42, 122}}, Outline{{140, 4}, {122, 122}}}) {
        sheet.Line(street, 4, kStreet);
    }
    sheet.Line({{82, 24}, {82, 70}, {90, 98}, {88, 120}}, 7, style.accent);
    sheet.Polygon({{82, 46}, {69, 14}, {82, 21}, {95, 14}}, engine::kWhite);
    sheet.Fill({{164, 0}, kScreenFace.max}, kPanel);
    sheet.Text("98.4", {210, 74}, 20, engine::kWhite);
    for (int bar = 0; bar < 8; ++bar) {
        const float x = 179 + 9 * bar;
        sheet.Line({{x, 18}, {x, 22 + 26 * Noise({bar * 1.7f, 0})}}, 5, style.accent);
    }
}

// Both textures come from one sheet: the first is taken before the car's name is painted on the
// rev counter and the screen, the second after. Screen and gauges are painted for every design,
// and Faces picks the one its console shows.
void PaintFaces(game::CarBodyManager& parts, const CarDesign& design) {
    const CockpitStyle& style = design.cockpit;
    Painter sheet(kSheetSize, kNight);
    PaintDial(sheet, kRevFace, {8, 1, 2, 6.5f, 26, "RPM"}, style);
    PaintDial(sheet, kSpeedFace, SpeedScale(design), style);
    PaintScreen(sheet, style);
    for (int index = 0; index < 3; ++index) PaintGauge(sheet, index, style);
    parts.nonTexture = sheet.ToTexture();

    const Color ink = style.paleDials ? InkOf(style) : style.accent;
    sheet.Text(design.name, kRevFace.centre() + vec2(0, 38), 13, ink, 0.16f, 0.2f);
    sheet.Text(design.name, {210, 108}, 12, style.accent, 0.16f, 0.2f);
    parts.haveTexture = sheet.ToTexture();
}

void AddRoundFace(MeshBuilder& mesh, vec3 centre, float radius, const Rect& face) {
    const Rect uv = UvOf(face);
    const auto map = [&](engine::Vertex& vertex) {
        // 0.495 instead of 0.5 keeps the rim just inside its area, by 1.28 pixels on a large dial,
        // so filtering does not pull in the neighbouring face.
        vertex.uv = uv.centre() + vec2(vertex.position - centre) / radius * uv.size() * 0.495f;
    };
    mesh.Reworked(map, [&] { mesh.Polygon(AtDepth(Ellipse(centre, {radius, -radius}, 24), centre.z)); });
}

engine::MeshRef Faces(const CockpitStyle& style) {
    MeshBuilder mesh;
    AddRoundFace(mesh, kDialCentre, kDialRadius, kSpeedFace);
    AddRoundFace(mesh, kDialCentre * vec3(-1, 1, 1), kDialRadius, kRevFace);
    if (style.console == Console::Screen) {
        mesh.Panel(kConsoleCentre, kScreenSize, UvOf(kScreenFace));
    } else {
        for (int index = 0; index < 3; ++index) {
            AddRoundFace(mesh, kConsoleCentre + vec3((index - 1) * kGaugePitch, 0, 0), kGaugeRadius, GaugeFace(index));
        }
    }
    return mesh.Build();
}

Object& AddNeedle(Object& cabin, const char* name, vec3 dial) {
    // Both needles share this mesh. The rest bearing is built into it, so an object with no
    // rotation of its own reads zero.
    const engine::MeshRef mesh = SharedMesh("Cockpit/Needle", [](MeshBuilder& needle) {
        needle.At({.angles = {0, 0, kRestDegrees}, .scale = vec3(kDialRadius)}, [&] {
            needle.Use(kNeedle, 0, 1)
                .Quad({-0.2f, -0.04f, 0}, {-0.2f, 0.04f, 0}, {0.9f, 0.012f, 0}, {0.9f, -0.012f, 0});
            needle.Use(Rgb(0x2a2d34), 0, 1).Polygon(AtDepth(Ellipse({}, {0.14f, -0.14f}, 12), -0.02f));
        });
    });
    Object& needle = AddModel(cabin, name, mesh);
    needle.setLocalPosition(dial - vec3(0, 0, 0.003f));
    return needle;
}

/// Shows the number in the Text on its object with modelled figures, since texts themselves show only on a canvas.
class Readout : public engine::Component {
public:
    /// For the units, the tens and the hundreds: one hidden object for each of the ten figures.
    std::array<std::array<engine::Handle<Object>, 10>, 3> figures;

private:
    void OnLateFrame() override {
        const std::string& number = object().Get<engine::Text>()->text();
        for (std::size_t place = 0; place < figures.size(); ++place) {
            // Places count from the end of the text. For "87" the units show 7, the tens 8, and
            // the hundreds get -1, which matches no figure and hides all ten, so no leading zeros
            // appear. A text longer than three characters shows its last three.
            const int shown = place < number.size() ? number[number.size() - 1 - place] - '0' : -1;
            for (int figure = 0; figure < 10; ++figure) figures[place][figure]->setShown(figure == shown);
        }
    }
};

engine::Text& AddReadout(Object& cabin) {
    constexpr float kHeight = 0.022f, kPitch = 0.0175f;
    Object& object = cabin.CreateChild("speedText");
    auto& text = object.Add<engine::Text>();
    text.setText("0");
    auto& readout = object.Add<Readout>();
    for (int figure = 0; figure < 10; ++figure) {
        const std::string name = std::to_string(figure);
        const engine::MeshRef mesh = SharedMesh("Cockpit/Figure" + name, [&](MeshBuilder& pen) {
            pen.Use(engine::kWhite, 0, 1).At({.scale = vec3(kHeight)}, [&] {
                for (const Outline& stroke : TextStrokes(name)) {
                    const Outline band = Band(stroke, 0.16f);
                    // The band lists one side of the stroke and then comes back along the other.
                    // Reading the second half backwards pairs the points: with a stroke of three,
                    // 5, 4, 3 meet 0, 1, 2.
                    const auto middle = band.begin() + stroke.size();
                    pen.Loft({AtDepth({band.rbegin(), std::reverse_iterator(middle)}, 0),
                              AtDepth({band.begin(), middle}, 0)});
                }
            });
        });
        for (std::size_t place = 0; place < readout.figures.size(); ++place) {
            Object& shape = AddModel(object, name, mesh);
            // Units, tens and hundreds stand at 0.0175, 0 and -0.0175. Starting from a float keeps
            // the unsigned place from wrapping below zero.
            shape.setLocalPosition({(1.0f - place) * kPitch, -0.226f, kDialCentre.z - 0.012f});
            shape.setShown(false);
            readout.figures[place][figure] = shape;
        }
    }
    return text;
}

}  // namespace

void BuildInstruments(Object& cabin, const CarDesign& design, game::CarBodyManager& parts) {
    PaintFaces(parts, design);
    // PaintFaces has to run before this, since the material takes the texture it stores. The faces
    // begin with the one that lacks the name.
    parts.mat = NewUnlitMaterial(parts.nonTexture);
    AddModel(cabin, "Faces", Faces(design.cockpit), parts.mat);
    parts.speedMove = AddNeedle(cabin, "speedMove", kDialCentre);
    parts.upMove = AddNeedle(cabin, "upMove", kDialCentre * vec3(-1, 1, 1));
    parts.speedText = AddReadout(cabin);
}

}  // namespace content
