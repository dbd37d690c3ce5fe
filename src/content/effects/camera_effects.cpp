/*
 * Fits a race camera with full-screen effects that stay disabled until other code switches them
 * on. Flash and rush share one painted mask, and the smear is given the same vanishing point, so
 * they agree on where the road runs to.
 */
#include "content/effects/camera_effects.h"

#include "content/effects/cracks.h"
#include "content/modelling/painter.h"
#include "game/racing/effects/broken_glass.h"
#include "game/racing/effects/image_set_color.h"
#include "game/racing/effects/motion_blur_alpha.h"
#include "game/racing/effects/motion_blur_test.h"
#include "game/racing/effects/saturation.h"
#include "game/racing/effects/screen_black.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kNitroFlash = Rgb(0x2f9bff);
constexpr vec2 kVanishingPoint{0.5f, 0.56f};

/// Red grows from the road ahead toward the screen's edge. Green picks out rays, and blue gives each ray a phase.
Color RushMaskAt(vec2 uv) {
    constexpr int kRays = 110;
    const vec2 outward = (uv - kVanishingPoint) * vec2(2, 1.5f);
    // The angle from -pi to pi becomes a position from 0 to 110 round the circle; straight to the
    // right gives 55. The whole part picks the ray, and the fraction says where across it the
    // point lies.
    const float around = (std::atan2(outward.y, outward.x) / (2 * kPi) + 0.5f) * kRays;
    const float ray = std::floor(around);
    // Noise of 0.4 or less gives no ray at all, and 0.9 or more a full one.
    const float brightness = Clamp01(Noise({ray, 0}, kRays) * 2 - 0.8f);
    // Peaks in the middle of the ray and is gone 0.29 to either side, which leaves dark gaps
    // between neighbours.
    const float acrossRay = Clamp01(1 - std::abs(around - ray - 0.5f) * 3.5f);
    return {glm::smoothstep(0.2f, 1.1f, glm::length(outward)), brightness * acrossRay, Noise({ray, 7}, kRays)};
}

TextureRef RushMask() {
    return LoadOrMake<Texture>("Textures/RushMask", [] { return Texture::Painted({640, 360}, {}, RushMaskAt); });
}

template <class Effect>
Effect& AddSwitchedOff(Object& camera, const char* shader) {
    auto& effect = camera.Add<Effect>();
    effect.shader = shader;
    effect.setEnabled(false);
    return effect;
}

}  // namespace

void AddRaceEffects(Object& camera) {
    auto& flash = AddSwitchedOff<game::ImageSetColor>(camera, "effects/flash");
    flash.color = kNitroFlash;
    auto& blur = AddSwitchedOff<game::MotionBlurAlpha>(camera, "effects/rush");
    flash.blendTexture = blur.blendTexture = RushMask();
    auto& glass = AddSwitchedOff<game::BrokenGlass>(camera, "effects/broken_glass");
    glass.blendTexture = CrackedGlass();
    flash.expected = blur.expected = glass.expected = true;

    auto& grade = AddSwitchedOff<game::Saturation>(camera, "effects/grade");
    grade.saturationAmount = 1.15f;
    grade.contrastAmount = 1.05f;
    // Its shader field has another name, so AddSwitchedOff does not fit and the disabling is done
    // by hand.
    auto& darken = camera.Add<game::ScreenBlack>();
    darken.curShader = "effects/darken";
    darken.blendOpacity = 0.5f;
    darken.setEnabled(false);
    auto& smear = AddSwitchedOff<game::MotionBlurTest>(camera, "effects/smear");
    smear.aaa = kVanishingPoint.x;
    smear.jjj = kVanishingPoint.y;
}

}  // namespace content
