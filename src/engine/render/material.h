#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

enum class Blend { Opaque, Alpha, Additive };

/// A shader from resources/shaders with the values of its named properties. Whoever holds it may change them.
///
/// For meshes there are "lit" (sun, sky, gloss, glow and fog) and "unlit" (fog only). Both multiply the vertex colour
/// by kColor and kMainTexture. An unset property is zero, apart from kColor and the textures, which are white.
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

    const std::string& shader() const { return shader_; }
    Blend blend() const { return blend_; }

    /// Whether triangles are also drawn from behind.
    bool twoSided = false;
    /// Blended materials are drawn in rising `queue`, and far to near within one: shadows on the ground go below zero.
    int queue = 0;

private:
    std::string shader_;
    Blend blend_;
    std::map<std::string, vec4> values_;
    std::map<std::string, TextureRef> textures_;
};

using MaterialRef = std::shared_ptr<Material>;

/// Whether resources/shaders has a shader of that name.
bool HasShader(const std::string& name);

}  // namespace engine
