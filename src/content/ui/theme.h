#pragma once

#include "engine/core/math.h"
#include "engine/ui/text/style.h"

// The colours, type and measures of the whole interface. Lengths are units of the 1920x1080 design.
namespace content::theme {

inline constexpr engine::Color kInk = engine::Rgb(0x0f1226);     ///< Text and icons on light plates.
inline constexpr engine::Color kNavy = engine::Rgb(0x131b45);    ///< The deep tone of windows.
inline constexpr engine::Color kSlate = engine::Rgb(0x4a5fb8);   ///< Buttons that are not the main action.
inline constexpr engine::Color kAccent = engine::Rgb(0xff7a33);  ///< The main action, titles, what is chosen.
inline constexpr engine::Color kGold = engine::Rgb(0xffd24a);    ///< Coins and rewards.
inline constexpr engine::Color kGo = engine::Rgb(0x35c46a);      ///< Videos and being ready.
inline constexpr engine::Color kDanger = engine::Rgb(0xff5c6c);
inline constexpr engine::Color kMuted = engine::Rgb(0xa9b6e8);         ///< Text and icons of second rank.
inline constexpr engine::Color kShade = engine::Rgb(0x050818, 0.74f);  ///< Over whatever lies behind a window.

struct Type {
    float size = 36;
    engine::Face face = engine::Face::Medium;
    engine::Color color;
    engine::Align align = engine::Align::Centre;
    /// With a shadow, for text that stands on a picture or a bright plate.
    bool raised = false;

    constexpr Type Sized(float to) const { return {to, face, color, align, raised}; }
    constexpr Type In(engine::Color to) const { return {size, face, to, align, raised}; }
    constexpr Type Left() const { return {size, face, color, engine::Align::Left, raised}; }
    constexpr Type Right() const { return {size, face, color, engine::Align::Right, raised}; }
    constexpr Type Raised() const { return {size, face, color, align, true}; }
};

inline constexpr Type kTitle{.size = 56, .face = engine::Face::Numerals, .raised = true};
inline constexpr Type kHeading{.size = 44, .face = engine::Face::Bold};
inline constexpr Type kBody{.size = 38};
inline constexpr Type kNote{.size = 30, .color = kMuted};
inline constexpr Type kNumerals{.size = 56, .face = engine::Face::Numerals};

/// Nothing that is to be touched is smaller than this either way.
inline constexpr float kTouchSize = 100;
inline constexpr engine::vec2 kButtonSize{380, 116};
inline constexpr engine::vec2 kIconButtonSize{116, 116};
/// Between the edge of the screen, or of a window, and what stands inside it.
inline constexpr float kMargin = 40;
/// What the menu's bars cover of the screen. They lie over every tab panel.
inline constexpr float kTopBarHeight = 130;
inline constexpr float kTabBarHeight = 180;

}  // namespace content::theme
