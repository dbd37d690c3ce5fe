/*
 * Keeps the OpenGL state that the passes share. BeginFrame must come before any pass, since it
 * records the screen and sets the blend and depth functions that they rely on. Programs stay for
 * the device's lifetime, scratch canvases only until the next frame begins.
 */
#include "engine/render/gl/device.h"

#include "engine/core/log.h"

namespace engine::gl {

void Device::BeginFrame(ivec2 screenSize) {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    screen_ = {static_cast<GLuint>(bound), screenSize};
    scratchCanvases_.clear();
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

void Device::Bind(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(0, 0, surface.size.x, surface.size.y);
}

void Device::Clear(const Surface& surface, Color color) {
    Bind(surface);
    // A clear obeys the depth mask, which an earlier see-through draw may have left off.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Device::SetBlending(bool blended) {
    (blended ? glEnable : glDisable)(GL_BLEND);
}

const Program* Device::FindProgram(const std::string& shader, unsigned features) {
    const auto slot = programs_.try_emplace({shader, features});
    auto& program = slot.first->second;
    // The slot exists before the compile is tried, so a failure leaves a null there that later
    // calls return without compiling again.
    if (slot.second) Guarded([&] { program = std::make_unique<Program>(shader, features); });
    return program.get();
}

const SmoothCanvas& Device::ScratchCanvas(ivec2 size) {
    return scratchCanvases_.try_emplace({size.x, size.y}, size).first->second;
}

Device& device() {
    return Local<Device>();
}

}  // namespace engine::gl
