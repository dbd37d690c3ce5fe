#pragma once

#include "content/ui/kit/controls.h"

// What whole screens are built on.
namespace content {

/// Shades all of the parent and keeps touches from what lies beneath.
engine::Image& AddDimmer(Parent parent, engine::Color shade = theme::kShade);
/// Art that covers all of the parent, cropped rather than distorted, and keeps touches from what lies beneath.
engine::Image& AddBackdrop(Parent parent, const std::string& art = "plates/backdrop");
/// All of a parent that covers the screen, less the notches and rounded corners.
engine::Object& AddSafeArea(Parent parent);

/// A pop-up's plate, with the title on a ribbon across its top edge. Contents begin kWindowHead below that edge.
engine::Object& AddWindow(Parent parent, std::string name, const Place& place, const Words& title = {});
inline constexpr float kWindowHead = 90;
/// The ribbon, for a window whose title is written by code. Returns the text; the ribbon is its parent.
engine::Text& AddTitle(Parent window, std::string name, const Words& title = {});
/// The round button on a window's top right corner.
engine::Button& AddCloseButton(Parent window, std::string name = "CloseButton");

/// A menu page: the backdrop, and on it the returned box between the top bar and the tab bar (at least 1920x770).
engine::Object& AddTabPage(Parent root);
/// The same for a page that slides the tab bar away: the box reaches the bottom of the screen (at least 1920x950).
engine::Object& AddFullPage(Parent root);
/// A round back button in a page's top left corner with the title beside it, together kPageHead high.
engine::Button& AddBackButton(Parent page, std::string name, const Words& title = {});
inline constexpr float kPageHead = 140;

}  // namespace content
