#pragma once

#include "content/modelling/mesh_builder.h"

// What vehicles are made of.
namespace content {

/// It glows a little, so that a car keeps its colour against the sun and by night.
constexpr Surface Paint(std::uint32_t hex, float gloss = 0.6f) {
    return {Rgb(hex), gloss, 0.16f};
}
constexpr Surface Lit(std::uint32_t hex) {
    return {Rgb(hex), 0, 1};
}

inline constexpr Surface kGlass{Rgb(0x101c2b), 1};
inline constexpr Surface kChrome{Rgb(0xd5dae2), 1};
inline constexpr Surface kAlloy{Rgb(0xc4c9d1), 0.45f};
inline constexpr Surface kGunmetal{Rgb(0x474c56), 0.45f};
inline constexpr Surface kGlossBlack{Rgb(0x101115), 0.6f};
inline constexpr Surface kCarbon{Rgb(0x1c1e23), 0.25f};
inline constexpr Surface kPlastic{Rgb(0x26282d), 0.05f};
inline constexpr Surface kRubber{Rgb(0x1d1e21)};
inline constexpr Surface kVoid{Rgb(0x060607)};
inline constexpr Surface kLens{Rgb(0x66717f), 0.9f};
inline constexpr Surface kRedLens{Rgb(0x5c060c), 0.5f, 0.4f};
inline constexpr Surface kAmberLens{Rgb(0xe08a1a), 0.4f, 0.3f};
inline constexpr Surface kNumberPlate{Rgb(0xe9e9e0), 0, 0.3f};
inline constexpr Surface kHeadlight = Lit(0xf4f9ff);
inline constexpr Surface kTailLight = Lit(0xff2a22);

}  // namespace content
