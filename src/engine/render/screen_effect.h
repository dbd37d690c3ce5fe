#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

/// Reworks the picture of the camera on the same object. Effects run in the order added; one that is off costs nothing.
///
/// A frame may go undrawn, so whatever changes with time belongs in OnFrame and not in OnRender.
class ScreenEffect : public Component {
public:
    /// Must fill `destination`, which is none for the screen.
    virtual void OnRender(const TextureRef& source, const TextureRef& destination) = 0;
};

/// An effect whose one shader and its material are looked after for it.
class ShaderEffect : public ScreenEffect {
public:
    /// A name in resources/shaders, or empty. The effect switches itself off at its start if there is no such shader.
    std::string shader;

    /// Whether it is likely to be switched on, and so worth rehearsing while its scene loads.
    bool expected = false;

    /// Draws once, leaving no trace in the effect, so that its first real frame has no shader to wait for.
    void Rehearse(const TextureRef& source, const TextureRef& destination);

protected:
    explicit ShaderEffect(Blend blend = Blend::Opaque) : blend_(blend) {}

    /// Made from `shader` on first use, and dropped when the effect is switched off.
    Material& material();
    /// Blits through the material, or copies when there is no shader.
    void RenderThroughMaterial(const TextureRef& source, const TextureRef& destination);

    void OnStart() override;
    void OnDisable() override;

private:
    Blend blend_;
    MaterialRef material_;
};

/// Stretches `source` over `destination`, or with none over the screen. A material gets `source` as its main texture.
/// Only for use within OnRender.
void Blit(const TextureRef& source, const TextureRef& destination, Material* material = nullptr);

}  // namespace engine
