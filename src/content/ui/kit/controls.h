#pragma once

#include "content/ui/kit/elements.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

// The parts of a screen that are touched. A button's own image is its plate, so that code can tint it.
namespace content {

struct ButtonLook {
    /// From art/icons, before the caption.
    std::string icon;
    engine::Color color = theme::kAccent;
};

engine::Button& AddButton(Parent parent, std::string name, const Place& place, const Words& caption,
                          const ButtonLook& look = {});
/// The caption of a button or tab, renamed for the field that it fills.
engine::Text& CaptionOf(engine::Button& button, std::string name);
/// A button with nothing on it yet, and the part of it above the lip, where its contents go.
engine::Button& AddBlankButton(Parent parent, std::string name, const Place& place,
                               engine::Color color = theme::kAccent);
inline constexpr Place kButtonFace = at::Fill(22, 16, 22, 2);

/// A round button whose first child is its icon.
engine::Button& AddIconButton(Parent parent, std::string name, const Place& place, const std::string& icon,
                              engine::Color color = theme::kSlate);
/// A card that is a button as a whole.
engine::Button& AddCardButton(Parent parent, std::string name, const Place& place);
/// One of several page buttons. It stays legible when code fades its image to show that it is not the chosen one.
engine::Button& AddTab(Parent parent, std::string name, const Place& place, const Words& caption,
                       const std::string& icon);

/// From 0 to 1.
engine::Slider& AddSlider(Parent parent, std::string name, const Place& place);
/// A switch at the right of its place, all of which takes the touch.
engine::Toggle& AddToggle(Parent parent, std::string name, const Place& place, bool isOn = false);
engine::InputField& AddField(Parent parent, std::string name, const Place& place, int characterLimit,
                             const Words& placeholder = TextKey::enterText);
engine::Dropdown& AddDropdown(Parent parent, std::string name, const Place& place);
/// A vertical list whose content() lines up its children. Give those an at::AlongTop of their height.
engine::ScrollView& AddScrollList(Parent parent, std::string name, const Place& place, float spacing = 12);

}  // namespace content
