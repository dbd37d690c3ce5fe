/*
 * Paints sixteen pictures into one texture and lays panels that each show one of them. A Sign's
 * number decides its cell: PaintAtlas paints the cells in that order and copies them into place,
 * and AddSign finds the same cell again through CellOf. A mesh filled by AddSign therefore has to
 * be drawn with the texture from SignAtlas. Within a picture y grows upwards, and later strokes
 * cover earlier ones, so the order of the calls matters.
 */
#include "content/worlds/kit/signs.h"

#include "content/modelling/outlines.h"
#include "content/modelling/painter.h"

namespace content {

using engine::kWhite;

namespace {

// The painters below use fixed places within 256 by 128, and kMiddle is half of it, so a new size
// means new drawings. AddSign also relies on cells being twice as wide as high.
constexpr engine::ivec2 kCell{256, 128};
constexpr int kCellsAcross = 4;
constexpr vec2 kMiddle{128, 64};
constexpr Color kCream = Rgb(0xfff3d6);
constexpr Color kInk = Rgb(0x1c2033);

engine::ivec2 CellOf(Sign sign) {
    return {static_cast<int>(sign) % kCellsAcross, static_cast<int>(sign) / kCellsAcross};
}

Outline Border(float inset, float radius) {
    Outline border = RoundedRect(kMiddle, vec2(kCell) - inset * 2, radius);
    // A line is not closed by itself, so the first corner is repeated at the end.
    border.push_back(border.front());
    return border;
}

/// A headline over a smaller line, beside a round emblem.
void PaintPoster(Painter& p, Color bottom, Color top, Color emblem, const char* headline, const char* line) {
    p.Gradient(p.bounds(), bottom, top);
    p.Disc({48, 72}, 33, emblem);
    // Cuts stripes into the lower half of the emblem, in the colour that the background has at
    // that height so that they look like gaps. They grow thicker downwards: 1.6 at 64, 3.4 at 55
    // and 5.2 at 46.
    for (float y : {46.0f, 55.0f, 64.0f})
        p.Line({{12, y}, {84, y}}, (72 - y) / 5, engine::Mix(bottom, top, y / kCell.y));
    p.Text(headline, {168, 75}, 34, kInk.WithAlpha(0.4f), 0.22f, 0.18f);
    p.Text(headline, {166, 78}, 34, kWhite, 0.22f, 0.18f);
    p.Fill({{0, 8}, {256, 34}}, kInk.WithAlpha(0.75f));
    p.Text(line, {128, 21}, 13, emblem, 0.18f);
    p.Line(Border(1, 1), 7, kCream);
}

void PaintNeon(Painter& p, Color letters, Color frame, const char* word, float height) {
    p.Fill(p.bounds(), engine::Mix(Rgb(0x0d0a1e), letters, 0.12f));
    const auto tube = [](Color color, const auto& draw) {
        draw(color.WithAlpha(0.16f), 3.4f);
        draw(color.WithAlpha(0.3f), 2.1f);
        draw(color, 1.2f);
        draw(engine::Mix(color, kWhite, 0.8f), 0.55f);
    };
    tube(frame, [&](Color color, float width) { p.Line(Border(11, 16), 4 * width, color); });
    tube(letters, [&](Color color, float width) { p.Text(word, kMiddle, height, color, 0.13f * width, 0.12f); });
}

void PaintRoute(Painter& p) {
    p.Fill(p.bounds(), Rgb(0x0d7a55));
    p.Line(Border(6, 8), 3, kWhite);
    p.Text("PASSLANE", {128, 94}, 24, kWhite);
    for (float x : {70.0f, 186.0f}) {
        p.Line({{x, 22}, {x, 52}}, 8, kWhite);
        p.Polygon({{x - 16, 46}, {x + 16, 46}, {x, 68}}, kWhite);
    }
    p.Fill({{104, 24}, {152, 62}}, Rgb(0xffc93c), 8);
    p.Text("7", {128, 43}, 24, kInk, 0.2f);
}

/// Nearly without colour, for each shop to tint: shelves of wares in one pane, lamps and customers in the other.
void PaintShopWindow(Painter& p) {
    const Color dark = kInk.WithAlpha(0.8f);
    p.Gradient(p.bounds(), Rgb(0x8a8078), kWhite);
    for (float y : {26.0f, 56.0f, 86.0f}) {
        p.Fill({{10, y - 3}, {122, y}}, dark);
        for (float x = 14; x < 112; x += 13) {
            const Color ware{Noise({x, y}), Noise({x, y}, 256, 1), Noise({x, y}, 256, 2), 0.75f};
            // Wares are 9 to 22 high, and the next shelf begins 27 above this one, so they always
            // fit between.
            p.Fill({{x, y}, {x + 9, y + 9 + 13 * Noise({y, x})}}, ware, 2);
        }
    }
    for (float x : {158.0f, 222.0f}) {
        p.Line({{x, 128}, {x, 106}}, 2, dark);
        p.Polygon({{x - 12, 96}, {x + 12, 96}, {x, 108}}, dark);
        p.Disc({x + 3, 63}, 8, dark);
        // The body begins below the cell, which keeps its rounded lower corners out of the
        // picture.
        p.Fill({{x - 9, -10}, {x + 15, 54}}, dark, 9);
    }
    p.Fill({{176, 30}, {208, 34}}, dark);
    p.Line({{128, 0}, {128, 128}}, 7, kInk);
    p.Line(Border(1, 1), 12, kInk);
}

void PaintStart(Painter& p) {
    p.Gradient(p.bounds(), Rgb(0x101a3a), Rgb(0x22356e));
    p.Text("START", kMiddle, 46, kWhite, 0.22f, 0.2f);
    p.Line(Border(2, 1), 10, Rgb(0xff8a1e));
}

// A sign without a case here would leave its cell unpainted.
void Paint(Painter& p, Sign sign) {
    switch (sign) {
        case Sign::Surf: return PaintPoster(p, Rgb(0x0a7fd0), Rgb(0x3fe0d8), Rgb(0xffe14d), "SURF", "CATCH THE WAVE");
        case Sign::Cola: return PaintPoster(p, Rgb(0xb3122b), Rgb(0xff4a3d), kCream, "FIZZ", "ICE COLD");
        case Sign::Tyres: return PaintPoster(p, Rgb(0x1d2b64), Rgb(0x3d6fe0), Rgb(0xffc93c), "GRIP", "TYRES THAT HOLD");
        case Sign::Diner: return PaintPoster(p, Rgb(0x0b7f7a), Rgb(0x27c2a8), Rgb(0xffb03a), "EAT", "PIE - NEXT EXIT");
        case Sign::Fuel: return PaintPoster(p, Rgb(0xe2541b), Rgb(0xffa726), kCream, "FUEL", "LAST STOP");
        case Sign::Radio: return PaintPoster(p, Rgb(0x5b1bb5), Rgb(0xff3d9a), Rgb(0x5ef2ff), "88.4", "NIGHT DRIVE FM");
        case Sign::Motel: return PaintNeon(p, Rgb(0xff4060), Rgb(0x3de8d0), "MOTEL", 42);
        case Sign::NeonBar: return PaintNeon(p, Rgb(0xff3da6), Rgb(0x36d6ff), "JAZZ", 52);
        case Sign::NeonNoodles: return PaintNeon(p, Rgb(0xffb02e), Rgb(0xff4040), "RAMEN", 42);
        case Sign::NeonHotel: return PaintNeon(p, Rgb(0x36d6ff), Rgb(0xb45cff), "HOTEL", 42);
        case Sign::NeonArcade: return PaintNeon(p, Rgb(0x58ff7a), Rgb(0xffe14d), "PLAY", 52);
        case Sign::NeonClub: return PaintNeon(p, Rgb(0xb45cff), Rgb(0xff3da6), "DISCO", 44);
        case Sign::NeonOpen: return PaintNeon(p, Rgb(0xff5a3c), Rgb(0x4d8dff), "24/7", 54);
        case Sign::Route: return PaintRoute(p);
        case Sign::ShopWindow: return PaintShopWindow(p);
        case Sign::Start: return PaintStart(p);
    }
}

engine::Bitmap PaintAtlas() {
    engine::Bitmap atlas{kCell * kCellsAcross, {}};
    atlas.rgba.resize(atlas.size.x * atlas.size.y * 4);
    for (int index = 0; index < kCellsAcross * kCellsAcross; ++index) {
        Painter painter(kCell);
        Paint(painter, static_cast<Sign>(index));
        const engine::Bitmap cell = painter.ToBitmap();
        const engine::ivec2 corner = CellOf(static_cast<Sign>(index)) * kCell;
        for (int y = 0; y < kCell.y; ++y) {
            // Goes row by row, because a row of the atlas is four cells long. Sign number 5 has
            // its corner at (256, 128), so its first row starts at byte (128 * 1024 + 256) * 4 =
            // 525312.
            std::copy_n(&cell.rgba[y * kCell.x * 4], kCell.x * 4,
                        &atlas.rgba[((corner.y + y) * atlas.size.x + corner.x) * 4]);
        }
    }
    return atlas;
}

}  // namespace

engine::TextureRef SignAtlas() {
    return engine::LoadOrMake<engine::Texture>("Textures/Signs", [] {
        // PaintAtlas is handed over as a function, not called here. The size given has to be the
        // one it fills.
        return engine::Texture::Deferred(kCell * kCellsAcross, {.mipmaps = true}, PaintAtlas);
    });
}

void AddSign(MeshBuilder& signs, Sign sign, vec3 centre, float width, float glow, Color tint) {
    // Leaves out 1.5 pixels along each edge, so that filtering and mipmaps pull in less of the
    // neighbouring pictures. For sign number 5, in column 1, u runs from about 0.2515 to 0.4985
    // instead of 0.25 to 0.5.
    const vec2 cell = CellOf(sign), margin = 1.5f / vec2(kCell);
    constexpr float kCellShare = 1.0f / kCellsAcross;
    signs.Use(tint, 0, glow)
        .Panel(centre, {width, width / 2}, {(cell + margin) * kCellShare, (cell + 1.0f - margin) * kCellShare});
}

}  // namespace content
