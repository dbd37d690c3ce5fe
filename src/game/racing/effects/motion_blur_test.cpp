#include "game/racing/effects/motion_blur_test.h"

namespace game {

using namespace engine;

void MotionBlurTest::OnRender(const TextureRef& source, const TextureRef& destination) {
    material().SetFloat("_aaa", aaa);
    material().SetFloat("_jjj", jjj);
    material().SetFloat("_distance", distance);
    RenderThroughMaterial(source, destination);
}

}  // namespace game
