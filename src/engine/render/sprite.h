#pragma once

#include <map>
#include <string>

#include "engine/render/texture.h"

namespace engine {

/// A rectangle of a texture, as widgets show it.
struct Sprite {
    TextureRef texture;
    Rect uv{{0, 0}, {1, 1}};
    vec2 size;    ///< In texture pixels.
    vec4 border;  ///< The left, bottom, right and top margins, in pixels, that a sliced image does not stretch.
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// `Load<Sprite>("art/logo")` is the whole of art/logo.png.
template <>
std::shared_ptr<Sprite> ReadAsset<Sprite>(const std::string& path);

std::shared_ptr<Sprite> WholeSprite(const TextureRef& texture);

struct SpriteAtlas {
    std::map<std::string, SpriteRef> sprites;

    SpriteRef GetSprite(const std::string& name) const {
        const auto found = sprites.find(name);
        return found == sprites.end() ? nullptr : found->second;
    }
};

}  // namespace engine
