/*
 * Passes the point and the smear length to the shader on each draw. An empty or unknown shader
 * name leaves the material null, and the picture is copied.
 */
#include "game/racing/effects/motion_blur_test.h"

namespace game {

using namespace engine;

void MotionBlurTest::OnRender(const TextureRef& source, const TextureRef& destination) {
    if (!mat) return Blit(source, destination);
    mat->SetFloat("_aaa", aaa);
    mat->SetFloat("_jjj", jjj);
    mat->SetFloat("_distance", distance);
    Blit(source, destination, mat.get());
}

void MotionBlurTest::OnStart() {
    if (!shader.empty() && HasShader(shader)) mat = std::make_shared<Material>(shader);
}

}  // namespace game
