#pragma once

namespace game::inline Kelpra {

/// How high a panel lies. The first and the last have a layer of their own; the rest share the common layer.
enum class UILevel {
    AlwayBottom = -3,
    Bg,
    AnimationUnderPage,
    Common,
    AnimationOnPage,
    PopUI,
    Guide,
    Const,
    Toast,
    Forward,
    AlwayTop,
};

/// The level of a panel that has not been placed.
inline constexpr auto kNoLevel = static_cast<UILevel>(-10000);

}  // namespace game::inline Kelpra
