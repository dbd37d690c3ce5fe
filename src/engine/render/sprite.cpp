/*
 * Wraps a whole texture as a sprite; a texture that fails to load gives null, since `WholeSprite`
 * reads its size.
 */
#include "engine/render/sprite.h"

namespace engine {

template <>
std::shared_ptr<Sprite> ReadAsset<Sprite>(const std::string& path) {
    const TextureRef texture = Load<Texture>(path);
    return texture ? WholeSprite(texture) : nullptr;
}

std::shared_ptr<Sprite> WholeSprite(const TextureRef& texture) {
    return std::make_shared<Sprite>(Sprite{.texture = texture, .size = texture->size()});
}

}  // namespace engine
