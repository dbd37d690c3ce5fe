/*
 * Keeps a material's properties in two maps by name: textures in one, and in the other floats,
 * vectors and colours alike, each as a vec4. The number setters therefore overwrite each other
 * under one name, and GetFloat gives the x of whatever was stored last.
 */
#include "engine/render/material.h"

#include "engine/host/host.h"

namespace engine {

Material::Material(std::string shader, Blend blend) : shader_(std::move(shader)), blend_(blend) {
    // A missing number reads as zero, so without this an untouched material would multiply its
    // colour down to nothing.
    SetColor(kColor, kWhite);
}

void Material::SetFloat(const std::string& name, float value) {
    values_[name] = vec4(value, 0, 0, 0);
}

void Material::SetVector(const std::string& name, vec4 value) {
    values_[name] = value;
}

void Material::SetColor(const std::string& name, Color value) {
    values_[name] = vec4(value.r, value.g, value.b, value.a);
}

void Material::SetTexture(const std::string& name, TextureRef texture) {
    textures_[name] = std::move(texture);
}

float Material::GetFloat(const std::string& name) const {
    return GetVector(name).x;
}

vec4 Material::GetVector(const std::string& name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? vec4(0) : found->second;
}

Color Material::GetColor(const std::string& name) const {
    const vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

// A name never set and one set to none look alike here: both give null.
TextureRef Material::GetTexture(const std::string& name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
}

bool HasShader(const std::string& name) {
    return host().resources().Has("shaders/" + name + ".frag");
}

}  // namespace engine
