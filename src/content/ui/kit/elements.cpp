/*
 * Turns a place, some art and a colour into named child objects, in layers: AddBox creates and
 * places the object, AddTint puts an Image on it, and AddPlate and AddPicture give that a sprite.
 * Labels, rows and columns also start from AddBox and add their own component. Spin and PopIn
 * attach an Animator to an object that exists already. Some functions wrap the named widget in a
 * further box or track, so moving or hiding the whole part means going through the returned
 * widget's parent.
 */
#include "content/ui/kit/elements.h"

#include <stdexcept>

#include "engine/core/assets.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/ui/mesh_effects.h"

namespace content {

using namespace engine;

namespace {

constexpr float kPopInSeconds = 0.22f;

// The picture of a plate and the widths along its edges that keep their size when it is stretched.
struct Slicing {
    const char* art;
    vec4 border;
};

Slicing SlicingOf(Plate plate) {
    switch (plate) {
        case Plate::Window: return {"plates/window", {42, 50, 42, 42}};
        case Plate::Card: return {"plates/card", {28, 34, 28, 28}};
        case Plate::Well: return {"plates/well", vec4(28)};
        case Plate::Glass: return {"plates/glass", vec4(28)};
        case Plate::Button: return {"plates/button", {32, 42, 32, 30}};
        case Plate::Ribbon: return {"plates/ribbon", {50, 0, 50, 0}};
        case Plate::TabBar: return {"plates/tab_bar", {42, 48, 42, 42}};
        case Plate::Round: return {"plates/round", vec4(26)};
        case Plate::RoundSmall: return {"plates/round_small", vec4(12)};
        case Plate::Pill: return {"plates/pill", {30, 30, 30, 30}};
        case Plate::Outline: return {"plates/outline", vec4(30)};
        case Plate::Frame: return {"plates/frame", vec4(28)};
    }
    // Reached only by a value outside the enum, as each plate has its case above. A new plate
    // needs one too.
    throw std::invalid_argument("no such plate");
}

Layout& AddLine(Parent parent, std::string name, const Place& place, Axis axis, float spacing) {
    return AddBox(parent, std::move(name), place).Add<Layout>(axis, spacing);
}

}  // namespace

SpriteRef Art(const std::string& path) {
    SpriteRef sprite = Load<Sprite>("art/" + path);
    // Missing art stops the building of the screen here, with the path in the message, instead of
    // leaving a null sprite for later code to meet.
    if (!sprite) throw std::runtime_error("no art at " + path);
    return sprite;
}

SpriteRef Art(Plate plate) {
    const Slicing slicing = SlicingOf(plate);
    return LoadOrMake<Sprite>(std::string("sliced/") + slicing.art, [&] {
        // The border goes on a copy, because the loaded sprite may be in use elsewhere as a plain
        // picture. The "sliced/" name keeps the two apart.
        auto sliced = std::make_shared<Sprite>(*Art(slicing.art));
        sliced->border = slicing.border;
        return sliced;
    });
}

void PlaceAt(Object& object, const Place& place) {
    UiRect& rect = UiRect::Of(object);
    rect.setAnchors(place.anchorMin, place.anchorMax);
    rect.setPivot(place.pivot);
    // Where the anchors span the parent, the size is a difference from it: at::Fill(8) gives -16,
    // so a parent 300 wide yields a widget of 284.
    rect.setSize(place.size);
    rect.setAnchoredPosition(place.position);
}

Object& AddBox(Parent parent, std::string name, const Place& place) {
    Object& box = parent.object.CreateChild(std::move(name));
    PlaceAt(box, place);
    return box;
}

Layout& AddRow(Parent parent, std::string name, const Place& place, float spacing) {
    return AddLine(parent, std::move(name), place, Axis::Horizontal, spacing);
}

Layout& AddColumn(Parent parent, std::string name, const Place& place, float spacing) {
    return AddLine(parent, std::move(name), place, Axis::Vertical, spacing);
}

Image& AddTint(Parent parent, std::string name, const Place& place, Color color) {
    Image& image = AddBox(parent, std::move(name), place).Add<Image>();
    image.setColor(color);
    return image;
}

Image& AddPlate(Parent parent, std::string name, const Place& place, Plate plate, Color tint) {
    Image& image = AddTint(parent, std::move(name), place, tint);
    image.setSprite(Art(plate));
    return image;
}

Image& AddPicture(Parent parent, std::string name, const Place& place, const std::string& art, Color tint) {
    Image& image = AddTint(parent, std::move(name), place, tint);
    image.setPreserveAspect(true);
    // Without a path the Image stays without a sprite, and Art, which throws for missing pictures,
    // is not asked.
    if (!art.empty()) image.setSprite(Art(art));
    return image;
}

Image& AddFramedPicture(Parent parent, std::string name, const Place& place, SpriteRef sprite) {
    Object& box = AddBox(parent, "Framed", place);
    Image& picture = AddTint(box, std::move(name), at::Fill(8), kWhite);
    picture.setSprite(std::move(sprite));
    // Added after the picture, so that it covers the picture's corners; the inset of 8 keeps the
    // picture's edge under the frame.
    AddPlate(box, "Frame", at::Fill(), Plate::Frame, theme::kNavy);
    return picture;
}

Image& AddIcon(Parent parent, const Place& place, const std::string& icon, Color tint) {
    return AddPicture(parent, "Icon", place, "icons/" + icon, tint);
}

Text& AddLabel(Parent parent, std::string name, const Place& place, const Words& words, const theme::Type& type) {
    Object& object = AddBox(parent, std::move(name), place);
    Text& label = object.Add<Text>();
    label.setStyle({.size = type.size, .face = type.face, .align = type.align});
    label.setColor(type.color);
    label.setText(words.text);
    // The shadow falls straight down and scales with the type: 2 for a size of 36, 4 for 72.
    if (type.raised) object.Add<Shadow>(kBlack.WithAlpha(0.35f), vec2(0, -type.size / 18));
    // Words made from a key carry no text of their own, so this component has to supply it. Fixed
    // text goes without one and stays the same in every language.
    if (words.key) object.Add<game::LanguageText>(*words.key);
    return label;
}

Text& AddPatternLabel(Parent parent, std::string name, const Place& place, TextKey key, const theme::Type& type) {
    Text& label = AddLabel(parent, std::move(name), place, key, type);
    // The parameter is a TextKey and not Words, so AddLabel has surely added the LanguageText and
    // the pointer is not null.
    label.object().Get<game::LanguageText>()->isInit = false;
    return label;
}

Text& AddCoinAmount(Parent parent, std::string name, const Place& place, const Words& words, float size) {
    Layout& row = AddRow(parent, "Coins", place, size / 5);
    AddPicture(row, "Coin", at::Centre(vec2(size * 1.1f)), "pictures/coin");
    Text& amount = AddLabel(row, std::move(name), at::Centre(vec2(size * 1.4f)), words,
                            theme::kNumerals.Sized(size).In(theme::kGold).Raised());
    amount.setWraps(false);
    // Coin and gap take 1.1 + 0.2 = 1.3 sizes. At size 50 in a place 300 wide that is 65, which
    // leaves the number 235. A place that stretches with its parent has no positive width here, so
    // the number is unbounded.
    amount.setGrow(Text::Grow::Width, place.size.x > 0 ? place.size.x - size * 1.3f : kUnbounded);
    return amount;
}

Image& AddProgressBar(Parent parent, std::string name, const Place& place, Color color) {
    Image& track = AddPlate(parent, "Track", place, Plate::Well);
    Image& bar = AddPlate(track, std::move(name), at::Fill(5), Plate::Pill, color);
    bar.setFill(Image::Fill::Horizontal);
    return bar;
}

void Spin(Parent target, float secondsPerTurn) {
    // Captures the object itself and not the Parent, which is gone after the call. The Animator
    // sits on that same object.
    const auto pose = [&object = target.object, secondsPerTurn](float time) {
        // Negative angles turn clockwise. At 24 seconds a turn, 6 seconds give -90 degrees; the
        // loop ends at -360, which looks like 0, so there is no jump. It divides by
        // secondsPerTurn, which must be above zero.
        object.setLocalAngles({0, 0, -360 * time / secondsPerTurn});
    };
    target.object.Add<Animator>(Animation{.seconds = secondsPerTurn, .loops = true, .pose = pose});
}

void PopIn(Parent target) {
    const auto pose = [&object = target.object](float time) {
        // An Overshoot of 0 means a scale of 0.85 and one of 1 the full size; values above 1 carry
        // it briefly beyond. The clamp holds the input at 1 when a frame lands after the end.
        object.setLocalScale(vec3(0.85f + 0.15f * Overshoot(Clamp01(time / kPopInSeconds))));
    };
    target.object.Add<Animator>(Animation{.seconds = kPopInSeconds, .pose = pose});
}

Image& AddSpinner(Parent parent, std::string name, const Place& place) {
    // The name goes to the still box and only the ring in it turns. The ring is what is returned.
    Image& ring =
        AddPicture(AddBox(parent, std::move(name), place), "Ring", at::Fill(), "plates/spinner", theme::kAccent);
    Spin(ring, 1);
    return ring;
}

Image& AddRays(Parent parent, const Place& place, Color color) {
    Image& rays = AddPicture(AddBox(parent, "Shine", place), "Rays", at::Fill(), "plates/rays", color.WithAlpha(0.5f));
    Spin(rays, 24);
    return rays;
}

}  // namespace content
