/*
 * Draws a frame from the components gathered into a Cast. Cameras with a target are drawn into it;
 * the others share one canvas, which goes to the screen directly or through the screen effects,
 * and the overlay comes last. When a scene's first camera turns up, its materials and effects are
 * rehearsed beforehand. The canvas belongs to the first of two screen-sized pictures, which the
 * effects also use in turn as source and destination, so the pictures must exist before anything
 * else is drawn.
 */
#include "engine/render/renderer.h"

#include <array>
#include <set>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/cover.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/image.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/screen_effect.h"

namespace engine {
namespace {

/// The components that have a part in the picture.
struct Cast {
    std::vector<Camera*> cameras;
    std::vector<MeshRenderer*> meshes;
    std::vector<ParticleEmitter*> emitters;
    std::vector<ScreenEffect*> effects;
    std::vector<Environment*> environments;

    explicit Cast(Reach reach) {
        for (const auto& root : RootObjects()) Gather(*root, reach);
        // Stable, so cameras of equal order stay in the order of the scene.
        std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->order < b->order; });
        // A camera without layers would see no piece, yet as the first in line it could still
        // decide how the screen is cleared.
        std::erase_if(cameras, [](Camera* camera) { return camera->layers == 0; });
    }

    // The first environment gathered wins and the rest are ignored. It is copied, so placing the
    // headlight leaves the component's own atmosphere alone.
    Atmosphere atmosphere() const {
        if (environments.empty()) return {};
        const Environment& environment = *environments.front();
        Atmosphere current = environment.atmosphere;
        if (environment.headlightCarrier) current.headlightPosition = environment.headlightCarrier->position();
        return current;
    }

private:
    void Gather(const Object& object, Reach reach) {
        // Returning before the loop over the children hides everything below the object too.
        if (reach == Reach::Visible && !object.visible()) return;
        for (const auto& component : object.components()) {
            if (reach == Reach::Visible && !component->enabled()) continue;
            // The chain stops at the first list that takes the component, so it lands in one list
            // at most.
            Enlist(*component, meshes) || Enlist(*component, cameras) || Enlist(*component, emitters) ||
                Enlist(*component, effects) || Enlist(*component, environments);
        }
        for (int i = 0; i < object.childCount(); ++i) Gather(object.child(i), reach);
    }

    template <class T>
    static bool Enlist(Component& component, std::vector<T*>& list) {
        auto* match = dynamic_cast<T*>(&component);
        if (match) list.push_back(match);
        return match;
    }
};

bool Sees(const Camera& camera, const Component& component) {
    // Layers of binary 101 show layers 0 and 2 but not 1.
    return camera.layers >> component.object().layer() & 1;
}

void DrawCamera(const Camera& camera, const Cast& cast, const gl::Surface& surface) {
    const Viewpoint viewpoint{camera.object().position(), camera.object().rotation(), camera.fieldOfView,
                              camera.nearDistance, camera.farDistance};
    gl::ScenePass pass(viewpoint, cast.atmosphere(), surface);
    for (const MeshRenderer* renderer : cast.meshes) {
        // mesh() is the nearest level. Its bounds are needed below, so without it the far levels
        // are not drawn either.
        if (!Sees(camera, *renderer) || !renderer->mesh()) continue;
        const mat4& placement = renderer->object().worldMatrix();
        // Distance is measured to the nearest level's centre whichever level is drawn, so
        // switching meshes cannot itself change the distance and make the choice flicker.
        const vec3 centre = placement * vec4(renderer->mesh()->bounds().centre, 1);
        pass.Add({renderer->MeshAt(glm::distance(centre, viewpoint.position)), renderer->material, placement});
    }
    for (const ParticleEmitter* emitter : cast.emitters) {
        // The mesh is already in world space, so no placement is given. An emitter without
        // particles yields no mesh, and Add leaves that out.
        if (Sees(camera, *emitter)) pass.Add({emitter->BuildMesh(viewpoint.position), emitter->material()});
    }
    pass.Draw(camera.drawsSky ? gl::Background::Sky : gl::Background::Keep);
}

void DrawTarget(const Camera& camera, const Cast& cast) {
    gl::Image& image = camera.target->image();
    // Without the sky the pass keeps what the canvas holds, so old drawing would show through.
    if (!camera.drawsSky) gl::device().Clear(image.canvas().surface(), kClear);
    DrawCamera(camera, cast, image.canvas().surface());
    image.canvas().ResolveInto(image.surface());
}

// Effects come in the order of the cameras, then of the components. Only one on the same object as
// a given camera counts, and it later works on the joint picture of all screen cameras, not just
// its own camera's.
std::vector<ScreenEffect*> EffectsOn(const std::vector<Camera*>& cameras, const Cast& cast) {
    std::vector<ScreenEffect*> effects;
    for (const Camera* camera : cameras) {
        for (ScreenEffect* effect : cast.effects) {
            if (&effect->object() == &camera->object()) effects.push_back(effect);
        }
    }
    return effects;
}

/// Widgets without a picture have a shader of their own, which the dimmer after a crash may be the first to need.
void RehearsePlainWidget() {
    const Overlay speck{
        {{{0, 0}, {}, kClear}, {{2, 0}, {}, kClear}, {{0, 2}, {}, kClear}}, {0, 1, 2}, {{.indexCount = 3}}};
    gl::DrawOverlay(speck, 0);
}

class Renderer {
public:
    // Weak, so waiting here does not keep a texture alive.
    std::vector<std::weak_ptr<Texture>> texturePreloads;

    void Draw(ivec2 screenSize, const Overlay& overlay) {
        gl::device().BeginFrame(screenSize);
        if (!pictures_[0] || pictures_[0]->size() != screenSize) {
            pictures_ = {Texture::Target(screenSize), Texture::Target(screenSize)};
        }
        const Cast cast(Reach::Visible);
        auto cover = FindCover(overlay, screenSize);
        const bool firstFrame = !std::exchange(hasDrawn_, true);
        // A first frame with a cover skips the slow work, so that the cover is on screen before it
        // starts.
        if (!firstFrame || !cover) {
            if (SceneIsNew(cast)) {
                RehearseScene(cast);
                cover.reset();  // What lies under it is drawn this once, and so is ready when it goes.
            }
            MakePreloads();
        }
        // Reset after the rehearsal, so that its draws are not counted.
        gl::device().statistics = {};

        std::vector<Camera*> screenCameras;
        for (Camera* camera : cast.cameras) {
            if (camera->target) {
                DrawTarget(*camera, cast);
            } else {
                screenCameras.push_back(camera);
            }
        }
        // A cover spares only the screen cameras; those with targets have been drawn above
        // regardless.
        if (!cover) DrawScreen(screenCameras, cast);
        gl::DrawOverlay(overlay, cover.value_or(0));
    }

private:
    void MakePreloads() {
        // The list is emptied before the walk, so a Preload made meanwhile goes into a fresh list
        // for a later frame.
        for (const auto& wanted : std::exchange(texturePreloads, {})) {
            if (const TextureRef texture = wanted.lock()) Guarded([&] { texture->image(); });
        }
    }

    // A yes also remembers the camera, so the answer is no until that camera is gone. A frame
    // without cameras leaves the question open for the next.
    bool SceneIsNew(const Cast& cast) {
        if (rehearsedCamera_ || cast.cameras.empty()) return false;
        rehearsedCamera_ = cast.cameras.front();
        return true;
    }

    void RehearseScene(const Cast& visible) {
        // Hidden objects are included, so that showing them later needs no new shaders, while the
        // atmosphere comes from what is visible now.
        const Cast everything(Reach::All);
        RehearseMeshes(everything, visible.atmosphere());
        RehearseEffects(everything.effects);
        RehearsePlainWidget();
    }

    void RehearseMeshes(const Cast& cast, Atmosphere atmosphere) {
        std::vector<Piece> pieces;
        for (const MeshRenderer* renderer : cast.meshes) {
            for (const auto& level : renderer->levels()) pieces.push_back({level.mesh, renderer->material});
        }
        for (const ParticleEmitter* emitter : cast.emitters) pieces.push_back({nullptr, emitter->material()});

        // Must come before the headlight is blacked out below. An atmosphere whose headlight is
        // black already needs only this one pass.
        gl::ScenePass({}, atmosphere, canvas().surface()).Rehearse(pieces);
        // What lies outside the headlights' beam has shaders of its own.
        if (std::exchange(atmosphere.headlight, kBlack) != kBlack) {
            gl::ScenePass({}, atmosphere, canvas().surface()).Rehearse(pieces);
        }
    }

    void RehearseEffects(const std::vector<ScreenEffect*>& effects) {
        if (!effects.empty()) canvas().ResolveInto(pictures_[0]->image().surface());

        std::set<std::string> shaders;
        for (ScreenEffect* each : effects) {
            auto* effect = dynamic_cast<ShaderEffect*>(each);
            // The insert comes last, so an effect skipped for another reason does not use up its
            // shader's name, and a later one with the same shader still gets its turn.
            if (!effect || !effect->expected || effect->running() || !shaders.insert(effect->shader).second) continue;
            Guarded([&] {
                // Once into a picture and once to the screen, the two kinds of destination that
                // DrawScreen gives an effect.
                effect->Rehearse(pictures_[0], pictures_[1]);
                effect->Rehearse(pictures_[1], nullptr);
            });
        }
    }

    void DrawScreen(const std::vector<Camera*>& cameras, const Cast& cast) {
        if (cameras.empty()) return gl::device().Clear(gl::device().screen(), kBlack);
        // Only the first camera's sky matters here: later cameras without one are meant to draw
        // over the picture so far.
        if (!cameras.front()->drawsSky) gl::device().Clear(canvas().surface(), kBlack);
        for (const Camera* camera : cameras) DrawCamera(*camera, cast, canvas().surface());

        const std::vector<ScreenEffect*> effects = EffectsOn(cameras, cast);
        // Without effects the canvas goes straight to the screen; if that is refused, it takes the
        // detour through a picture below.
        if (effects.empty() && ResolveIntoScreen()) return;
        canvas().ResolveInto(pictures_[0]->image().surface());
        if (effects.empty()) Blit(pictures_[0], nullptr);
        for (std::size_t i = 0; i < effects.size(); ++i) {
            const bool last = i + 1 == effects.size();
            // Three effects go from picture 0 to 1, from 1 to 0, and from 0 to the screen.
            Guarded([&] { effects[i]->OnRender(pictures_[i % 2], last ? nullptr : pictures_[(i + 1) % 2]); });
        }
    }

    /// Saves a copy where the screen's format allows it. Only trying tells whether it does.
    bool ResolveIntoScreen() {
        // True only once a try has failed; while the answer is unset, the code goes on to try.
        if (screenTakesResolve_ == false) return false;
        // Takes away an error left from before, which would be mistaken for the resolve's.
        if (!screenTakesResolve_) glGetError();
        canvas().ResolveInto(gl::device().screen());
        if (!screenTakesResolve_) screenTakesResolve_ = glGetError() == GL_NO_ERROR;
        return *screenTakesResolve_;
    }

    // Valid only once Draw has made the pictures; a new screen size replaces it.
    const gl::SmoothCanvas& canvas() { return pictures_[0]->image().canvas(); }

    bool hasDrawn_ = false;
    std::optional<bool> screenTakesResolve_;
    Handle<Camera> rehearsedCamera_;  // It goes with its scene.
    std::array<TextureRef, 2> pictures_;
};

}  // namespace

void DrawFrame(ivec2 screenSize, const Overlay& overlay) {
    // An empty screen, such as a minimised window may have, is skipped altogether and does not
    // count as the first frame.
    if (screenSize.x > 0 && screenSize.y > 0) Local<Renderer>().Draw(screenSize, overlay);
}

// The texture is made during a later Draw, and only if the caller or someone else still holds it
// by then.
void Preload(TextureRef texture) {
    Local<Renderer>().texturePreloads.push_back(std::move(texture));
}

const FrameStatistics& frameStatistics() {
    return gl::device().statistics;
}

Bitmap ReadScreen(ivec2 size) {
    // Widening the width first keeps the product from overflowing an int. OpenGL fills the rows
    // from the bottom up.
    Bitmap picture{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    // Alpha is every fourth byte, so a picture of two pixels has bytes 3 and 7 set, which makes it
    // opaque whatever the drawing left there.
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
    return picture;
}

}  // namespace engine
