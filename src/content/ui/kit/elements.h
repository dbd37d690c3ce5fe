#pragma once

#include <optional>
#include <string>

#include "content/ui/kit/place.h"
#include "content/ui/theme.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/core/language/language_text.h"

// The parts of a screen that are only looked at.
namespace content {

using game::TextKey;

/// What a new widget is put under: an object, or the object of a widget made before.
struct Parent {
    Parent(engine::Object& object) : object(object) {}
    Parent(engine::Component& component) : object(component.object()) {}

    engine::Object& object;
};

/// What a label says: a key, which gives it a LanguageText, or text that is the same in every language.
struct Words {
    Words() = default;
    Words(TextKey key) : key(key) {}
    Words(std::string text) : text(std::move(text)) {}
    Words(const char* text) : text(text) {}

    bool empty() const { return !key && text.empty(); }

    std::optional<TextKey> key;
    std::string text;
};

/// Backgrounds that stretch to any size. The light ones are meant to be tinted.
enum class Plate {
    Window,      ///< Navy, with a lit edge.
    Card,        ///< A lighter navy, raised from a window or a page.
    Well,        ///< Dark and sunken: fields, tracks, lists.
    Glass,       ///< Dark and translucent, over the showroom or the road.
    Button,      ///< Light, with a lip.
    Ribbon,      ///< Light and slanted, for titles.
    TabBar,      ///< Light.
    Round,       ///< Flat white with corners of radius 24.
    RoundSmall,  ///< Flat white with corners of radius 10.
    Pill,        ///< Flat white with round ends up to a height of 60.
    Outline,     ///< A white frame that fits Round.
    Frame,       ///< A thick white frame, which hides the square corners of a picture.
};

/// The picture resources/art/<path>.svg. Throws when there is none.
engine::SpriteRef Art(const std::string& path);
engine::SpriteRef Art(Plate plate);

void PlaceAt(engine::Object& object, const Place& place);

/// An empty rectangle.
engine::Object& AddBox(Parent parent, std::string name, const Place& place = at::Fill());
/// Boxes that line up their shown children, centred. Give those children an at::Centre of their size.
engine::Layout& AddRow(Parent parent, std::string name, const Place& place, float spacing = 24);
engine::Layout& AddColumn(Parent parent, std::string name, const Place& place, float spacing = 24);

engine::Image& AddPlate(Parent parent, std::string name, const Place& place, Plate plate, engine::Color tint = {});
/// A rectangle of plain colour.
engine::Image& AddTint(Parent parent, std::string name, const Place& place, engine::Color color);
/// Art in its own proportions, such as "pictures/coin". With an empty path the panel's code supplies the sprite.
engine::Image& AddPicture(Parent parent, std::string name, const Place& place, const std::string& art = "",
                          engine::Color tint = {});
/// A picture that fills its place behind a frame with round corners. The picture bears the name.
engine::Image& AddFramedPicture(Parent parent, std::string name, const Place& place,
                                engine::SpriteRef sprite = nullptr);
/// One of the white pictures of art/icons, as an object named "Icon".
engine::Image& AddIcon(Parent parent, const Place& place, const std::string& icon, engine::Color tint = {});

engine::Text& AddLabel(Parent parent, std::string name, const Place& place, const Words& words = {},
                       const theme::Type& type = theme::kBody);
/// A label whose LanguageText stays silent until the panel's code has given it a key and the values to format.
engine::Text& AddPatternLabel(Parent parent, std::string name, const Place& place, TextKey key,
                              const theme::Type& type = theme::kBody);
/// A coin and a gold number, together in the middle of the place. The number bears the name.
engine::Text& AddCoinAmount(Parent parent, std::string name, const Place& place, const Words& words = {},
                            float size = theme::kNumerals.size);

/// A sunken track. Returns the bar in it, which bears the name and follows its fill amount.
engine::Image& AddProgressBar(Parent parent, std::string name, const Place& place,
                              engine::Color color = theme::kAccent);

/// Turns the object clockwise for ever.
void Spin(Parent target, float secondsPerTurn);
/// Lets the object grow into place whenever it is shown.
void PopIn(Parent target);
/// A turning ring, for waits.
engine::Image& AddSpinner(Parent parent, std::string name, const Place& place);
/// Slowly turning rays, to stand behind a prize.
engine::Image& AddRays(Parent parent, const Place& place, engine::Color color = theme::kGold);

}  // namespace content
