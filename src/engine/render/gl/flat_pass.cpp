/*
 * Draws flat triangles with neither depth test nor culling, either an overlay's batches or one
 * square over a whole surface. Both ways go through UseFlat, which chooses the program, maps the
 * units to the surface and sets blending. Where no program can be had, that draw is skipped.
 */
#include "engine/render/gl/flat_pass.h"

#include <span>

#include "engine/render/gl/device.h"
#include "engine/render/gl/geometry.h"

namespace engine::gl {
namespace {

struct FlatResources {
    Material sprite{"sprite", Blend::Alpha};
    Material copy{"copy"};
    Material stretch{"sprite"};
    Geometry overlay;
    Geometry unitSquare;

    FlatResources() {
        // Texture coordinates equal positions, so the whole source covers the whole destination.
        const std::vector<OverlayVertex> corners{
            {{0, 0}, {0, 0}}, {{0, 1}, {0, 1}}, {{1, 1}, {1, 1}}, {{1, 0}, {1, 0}}};
        unitSquare.Upload(corners, {0, 1, 2, 0, 2, 3}, Usage::Static);
    }
};

void BeginFlat(const Surface& surface) {
    device().Bind(surface);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

/// Readies the material for triangles whose units run from zero to `extent` across the surface.
bool UseFlat(const Material& material, const TextureRef& texture, vec2 extent) {
    const unsigned features =
        kFlat | (texture ? kTextured : 0u) | (material.blend() == Blend::Additive ? kAdditive : 0u);
    const Program* program = device().FindProgram(material.shader(), features);
    if (!program) return false;
    program->Use(material, texture);
    // Clip space runs from -1 to 1, so with an extent of 1280 an x of 320 becomes 320 * 2 / 1280 -
    // 1 = -0.5.
    program->SetPlacement(Compose({-1, -1, 0}, {}, vec3(2.0f / extent, 1)));
    device().SetBlending(material.blend() != Blend::Opaque);
    return true;
}

void ClipTo(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const ivec2 corner = glm::round(clip->min);
    // The size comes from the rounded corners, so clips that share an edge meet at the same pixel:
    // 10.4 to 20.6 becomes 10 to 21, which is 11 wide. An inverted clip becomes empty, as
    // glScissor refuses negative sizes.
    const ivec2 size = glm::max(ivec2(glm::round(clip->max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

void DrawOverlay(const Overlay& overlay, std::size_t firstBatch) {
    const auto batches = std::span(overlay.batches).subspan(firstBatch);
    // A photograph is drawn when first asked for, which must not happen in the middle of this pass.
    for (const Overlay::Batch& batch : batches) {
        if (batch.texture) batch.texture->image();
    }
    const Surface& screen = device().screen();
    BeginFlat(screen);
    if (overlay.indices.empty()) return;

    auto& resources = Local<FlatResources>();
    // Everything is uploaded even when the first batches are skipped, because firstIndex counts
    // from the start of the whole index list.
    resources.overlay.Upload(overlay.vertices, overlay.indices, Usage::EveryFrame);
    for (const Overlay::Batch& batch : batches) {
        const Material& material = batch.material ? *batch.material : resources.sprite;
        const TextureRef texture = batch.texture ? batch.texture : material.GetTexture(Material::kMainTexture);
        if (!UseFlat(material, texture, screen.size)) continue;
        ClipTo(batch.clip);
        resources.overlay.Draw(batch.firstIndex, batch.indexCount);
    }
    // A scissor left on would also cut the clears and blits of later passes.
    ClipTo(std::nullopt);
}

void DrawFullScreen(const TextureRef& source, const TextureRef& destination, const Material* material) {
    auto& resources = Local<FlatResources>();
    const Surface surface = destination ? destination->image().surface() : device().screen();
    if (!material) material = source->size() == surface.size ? &resources.copy : &resources.stretch;
    if (!UseFlat(*material, source, {1, 1})) return;
    // UseFlat may bring textures up to date and so bind another framebuffer; the destination is
    // therefore bound after it.
    BeginFlat(surface);
    resources.unitSquare.Draw(0, 6);
}

}  // namespace engine::gl
