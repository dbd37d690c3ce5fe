#pragma once

#include "engine/render/gl/image.h"
#include "engine/render/gl/program.h"
#include "engine/render/renderer.h"

namespace engine::gl {

/// What the passes share. Making it needs no context; its calls do.
class Device {
public:
    FrameStatistics statistics;

    /// Takes the bound framebuffer as the screen.
    void BeginFrame(ivec2 screenSize);
    const Surface& screen() const { return screen_; }

    void Bind(const Surface& surface);
    /// Binds the surface and clears its colour and depth.
    void Clear(const Surface& surface, Color color);
    /// Shaders put out colours multiplied by their alpha, so adding is blending with an alpha of zero.
    void SetBlending(bool blended);

    /// None for a shader that does not compile, which is logged once.
    const Program* FindProgram(const std::string& shader, unsigned features);
    /// For drawing and resolving at once. Whoever asks for this size in the same frame gets the same one.
    const SmoothCanvas& ScratchCanvas(ivec2 size);
    const TextureRef& white() const { return white_; }

private:
    Surface screen_;
    std::map<std::pair<std::string, unsigned>, std::unique_ptr<Program>> programs_;
    std::map<std::pair<int, int>, SmoothCanvas> scratchCanvases_;
    TextureRef white_ = Texture::Painted({1, 1}, {}, [](vec2) { return kWhite; });
};

Device& device();

}  // namespace engine::gl
