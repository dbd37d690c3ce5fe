#include "game/racing/effects/trail_effect.h"

#include "engine/core/time.h"

namespace game {

using namespace engine;

namespace {

/// Making a buffer of the screen's size stalls a frame. Only one view is in use at a time, so each kind of effect
/// keeps one for all cameras and all burns.
struct TrailBuffers {
    std::map<std::string, TextureRef> byShader;

    TextureRef For(const std::string& shader, ivec2 size) {
        TextureRef& buffer = byShader[shader];
        if (!buffer || buffer->size() != size) buffer = Texture::Target(size);
        return buffer;
    }
};

}  // namespace

void TrailEffect::ContinueTrail(const TextureRef& source) {
    const std::uint64_t frame = Local<Clock>().frame;
    const bool fits = accumTexture && accumTexture->size() == source->size();
    if (!fits) accumTexture = Local<TrailBuffers>().For(shader, source->size());
    if (!fits || frame > lastFrameDrawn_ + 1) Blit(source, accumTexture);
    lastFrameDrawn_ = frame;
}

void TrailEffect::Accumulate(const TextureRef& source, const TextureRef& destination, float newShare) {
    material().SetTexture("_BlendTex", blendTexture);
    material().SetFloat("_AccumOrig", newShare);
    material().SetFloat("_Seconds", static_cast<float>(std::fmod(gameTime(), 60)));
    RenderThroughMaterial(source, accumTexture);
    Blit(accumTexture, destination);
}

void TrailEffect::OnDisable() {
    ShaderEffect::OnDisable();
    accumTexture.reset();
}

}  // namespace game
