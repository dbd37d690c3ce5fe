#pragma once

#include "content/ui/kit.h"

namespace content::rewards {

struct VideoButton {
    engine::Button& button;
    engine::Text& coins;
};

/// A button that offers coins for a video.
VideoButton AddVideoButton(Parent parent, std::string name, const Place& place, std::string coinsName);
/// The sticker on a video button's corner that says by how much it multiplies. The plate is the text's parent.
engine::Text& AddFactorSticker(engine::Button& button, std::string name);

/// Shades the screen and puts a window on it that pops in.
engine::Object& AddPopUp(engine::Object& root, engine::vec2 size, const Words& title = {},
                         engine::Color shade = theme::kShade);
/// The same for a root that slides in and out as a whole.
engine::Object& AddSlidingPopUp(engine::Object& root, engine::vec2 size, const Words& title);
/// A row for the buttons along a window's lower edge.
engine::Layout& AddButtonRow(Parent window);
inline constexpr Place kRowButton = at::Centre(theme::kButtonSize);

void DefineResults();
void DefinePausePanels();
void DefineTips();
void DefineLegacyWindows();

}  // namespace content::rewards
