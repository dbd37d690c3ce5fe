/*
 * Runs effects that draw through one shader. The material is made on the first draw and kept until
 * `OnDisable`, so a later change to `shader` shows only after that.
 */
#include "engine/render/screen_effect.h"

#include "engine/render/gl/flat_pass.h"

namespace engine {

void ShaderEffect::Rehearse(const TextureRef& source, const TextureRef& destination) {
    if (!shader.empty() && !HasShader(shader)) return;
    OnRender(source, destination);
    // Drops the material the rehearsal made, so the effect is left as if it had never drawn.
    OnDisable();
}

Material& ShaderEffect::material() {
    if (!material_) material_ = std::make_shared<Material>(shader, blend_);
    return *material_;
}

void ShaderEffect::RenderThroughMaterial(const TextureRef& source, const TextureRef& destination) {
    Blit(source, destination, shader.empty() ? nullptr : &material());
}

void ShaderEffect::OnStart() {
    if (!shader.empty() && !HasShader(shader)) setEnabled(false);
}

void ShaderEffect::OnDisable() {
    material_.reset();
}

void Blit(const TextureRef& source, const TextureRef& destination, Material* material) {
    gl::DrawFullScreen(source, destination, material);
}

}  // namespace engine
