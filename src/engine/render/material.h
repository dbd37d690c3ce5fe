#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

enum class Blend { Opaque, Alpha, Additive };

/// A shader from resources/shaders with the values of its named properties. Whoever holds it may change them.
class Material {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";

    explicit Material(std::string shader, Blend blend = Blend::Opaque);

    void SetFloat(const std::string& name, float value);
    void SetVector(const std::string& name, vec4 value);
    void SetColor(const std::string& name, Color value);
    /// With none, the property samples plain white.
    void SetTexture(const std::string& name, TextureRef texture);

    float GetFloat(const std::string& name) const;
    vec4 GetVector(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    TextureRef GetTexture(const std::string& name) const;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine
