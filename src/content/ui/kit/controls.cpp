/*
 * Builds the widgets that take touches by putting an engine component on the plates, pictures and
 * labels of elements.cpp. A button component sits on the same object as its plate image, and
 * captions and icons become children of that object. For sliders, toggles, fields and dropdowns
 * the parts are made first and then assigned to the component's members, such as fill, knob or
 * label. Children are added from back to front, because a later sibling is drawn over an earlier
 * one.
 */
#include "content/ui/kit/controls.h"

namespace content {

using namespace engine;

namespace {

constexpr float kCaptionIconSize = 54;
constexpr float kCaptionGap = 16;
/// Bluer than anything else, so that the faded accent of an unchosen tab comes out slate and not brown.
constexpr Color kUnderTab = Rgb(0x003a9e);
constexpr vec2 kSwitchSize{124, 60};
constexpr vec2 kKnobSize{68, 68};

/// An icon and a caption, together in the middle of the face. The caption shrinks where the button is too narrow.
void AddCaption(Button& button, const Place& face, const Words& caption, const std::string& icon) {
    Layout& row = AddRow(button, "Face", face, kCaptionGap);
    if (!icon.empty()) AddIcon(row, at::Centre(vec2(kCaptionIconSize)), icon);
    Text& label = AddLabel(row, "Caption", at::Centre({0, 70}), caption, theme::kHeading.Sized(42).Raised());
    // The width is measured once, while the button is being built. A button 400 wide with insets
    // of 22 has 356 of room, or 286 beside an icon, since icon and gap take 54 + 16 = 70.
    const float room = row.rect().rect().size().x - (icon.empty() ? 0 : kCaptionIconSize + kCaptionGap);
    label.setWraps(false);
    // A face that has no width yet gives no positive room; the caption then grows without a limit.
    label.setGrow(Text::Grow::Width, room > 0 ? room : kUnbounded);
}

Object& AddSwitchState(Object& toggle, std::string name, Color color, const Place& knob) {
    Image& track = AddPlate(toggle, std::move(name), at::Right(kSwitchSize), Plate::Pill, color);
    AddPicture(track, "Knob", knob, "plates/knob");
    return track.object();
}

void DressOption(Object& row, const std::string& option, bool chosen) {
    // Added before the label, so that the text lies over the accent.
    if (chosen) AddPlate(row, "Chosen", at::Fill(8), Plate::Round, theme::kAccent);
    AddLabel(row, "Label", at::Fill(30, 0, 30, 0), option, theme::kBody.Left());
}

}  // namespace

Button& AddBlankButton(Parent parent, std::string name, const Place& place, Color color) {
    return AddPlate(parent, std::move(name), place, Plate::Button, color).object().Add<Button>();
}

Button& AddButton(Parent parent, std::string name, const Place& place, const Words& caption, const ButtonLook& look) {
    Button& button = AddBlankButton(parent, std::move(name), place, look.color);
    AddCaption(button, kButtonFace, caption, look.icon);
    return button;
}

Text& CaptionOf(Button& button, std::string name) {
    // Takes the first text below the button, so there has to be one: a blank button has none until
    // its contents are added.
    Text& caption = *button.object().GetBelow<Text>(Reach::All).at(0);
    caption.object().setName(std::move(name));
    return caption;
}

Button& AddIconButton(Parent parent, std::string name, const Place& place, const std::string& icon, Color color) {
    Button& button = AddPicture(parent, std::move(name), place, "plates/button_round", color).object().Add<Button>();
    // Both measures come from place.size, so the place needs a fixed size and not an at::Fill. A
    // button of 104 gets an icon of 52, raised by 3.64.
    AddIcon(button, at::Centre(place.size * 0.5f, {0, place.size.y * 0.035f}), icon);
    return button;
}

Button& AddCardButton(Parent parent, std::string name, const Place& place) {
    Button& button = AddPlate(parent, std::move(name), place, Plate::Card).object().Add<Button>();
    // A card 600 wide thus gets 18 narrower while pressed.
    button.pressedScale = 0.97f;
    return button;
}

Button& AddTab(Parent parent, std::string name, const Place& place, const Words& caption, const std::string& icon) {
    // The base keeps its colour while the button over it is faded, and shows through. To move or
    // hide a whole tab, take the parent of the returned button.
    Image& base = AddPlate(parent, "Tab", place, Plate::Round, kUnderTab);
    Button& tab = AddPlate(base, std::move(name), at::Fill(), Plate::Round, theme::kAccent).object().Add<Button>();
    AddCaption(tab, at::Fill(22, 0, 22, 0), caption, icon);
    return tab;
}

Slider& AddSlider(Parent parent, std::string name, const Place& place) {
    Slider& slider = AddBox(parent, std::move(name), place).Add<Slider>();
    // The track is one knob width shorter than the box, so a knob centred on either end still
    // stays inside. In a box 400 wide the track runs from 34 to 366.
    const Place line{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {-kKnobSize.x, 24}};
    Image& track = AddPlate(slider, "Track", line, Plate::Well);
    slider.fill = AddPlate(track, "Fill", at::Fill(), Plate::Pill, theme::kAccent).rect();
    slider.knob = AddPicture(track, "Knob", at::Centre(kKnobSize), "plates/knob").rect();
    return slider;
}

Toggle& AddToggle(Parent parent, std::string name, const Place& place, bool isOn) {
    Object& object = AddBox(parent, std::move(name), place);
    Toggle& toggle = object.Add<Toggle>();
    toggle.pressedScale = 1;
    // The knob is 68 high on a track of 60 and sits 1 low, so it stands out 3 above and 5 below.
    // The negative x margin puts it 2 past the end of the track, here and in the other state.
    toggle.whenOff = AddSwitchState(object, "Off", Rgb(0x0a1030), at::Left(kKnobSize, {-2, -1}));
    toggle.whenOn = AddSwitchState(object, "On", theme::kAccent, at::Right(kKnobSize, {-2, -1}));
    toggle.setIsOn(isOn);
    return toggle;
}

InputField& AddField(Parent parent, std::string name, const Place& place, int characterLimit,
                     const Words& placeholder) {
    // Shared by the placeholder and the text, so that typing starts exactly where the placeholder
    // stood.
    const Place line = at::Fill(30, 8, 30, 8);
    InputField& field = AddPlate(parent, std::move(name), place, Plate::Well).object().Add<InputField>();
    field.characterLimit = characterLimit;
    field.focusMark = AddPlate(field, "Focus", at::Fill(-2), Plate::Outline, theme::kAccent).object();
    field.placeholder =
        AddLabel(field, "Placeholder", line, placeholder, theme::kBody.In(theme::kMuted.WithAlpha(0.6f)).Left())
            .object();
    field.label = AddLabel(field, "Text", line, {}, theme::kBody.Left());
    field.label->setWraps(false);
    return field;
}

Dropdown& AddDropdown(Parent parent, std::string name, const Place& place) {
    Dropdown& dropdown = AddPlate(parent, std::move(name), place, Plate::Well).object().Add<Dropdown>();
    dropdown.pressedScale = 1;
    // The right inset of 90 keeps long captions off the arrow, which takes 44 + 28 = 72 from that
    // edge.
    dropdown.caption = AddLabel(dropdown, "Caption", at::Fill(30, 0, 90, 0), {}, theme::kBody.Left());
    AddIcon(dropdown, at::Right({44, 44}, {28, 0}), "down", theme::kAccent);
    dropdown.dressList = [](Object& list) { list.Add<Image>().setSprite(Art(Plate::Well)); };
    dropdown.dressOption = DressOption;
    return dropdown;
}

ScrollView& AddScrollList(Parent parent, std::string name, const Place& place, float spacing) {
    Object& view = AddBox(parent, std::move(name), place);
    // The height starts at 0 and comes from the children through fitsContent; the pivot on the top
    // edge makes it grow downward. The column is not handed to the ScrollView, so keep its name
    // and its being made first.
    Layout& content = AddColumn(view, "Content", at::AlongTop(0), spacing);
    content.alignment = 0;
    content.fitsContent = true;
    return view.Add<ScrollView>();
}

}  // namespace content
