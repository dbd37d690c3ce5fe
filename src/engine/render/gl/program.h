#pragma once

#include "engine/render/gl/name.h"
#include "engine/render/material.h"

namespace engine::gl {

/// What a draw needs of its shader. Each reaches the source as a macro, so that no pixel pays for what it does not use.
enum Feature : unsigned {
    kFlat = 1,  ///< For the overlay or a blit, not for a mesh.
    kTextured = 2,
    kGlossy = 4,
    kHeadlit = 8,
    kAdditive = 16,
};

/// shaders/NAME.frag linked with NAME.vert, or where there is none with flat.vert or mesh.vert.
class Program {
public:
    /// The binding of the uniform block in shaders/scene.glsl.
    static constexpr GLuint kSceneBlock = 0;

    /// Throws, with the compiler's words, when the shader is missing or wrong.
    Program(const std::string& shader, unsigned features);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Makes it current with the material's values and textures. `mainTexture` stands in for the material's own.
    void Use(const Material& material, const TextureRef& mainTexture) const;
    /// For a mesh its place in the world; for flat triangles the way from their units to the screen.
    void SetPlacement(const mat4& placement) const;

private:
    struct Property {
        std::string name;
        GLenum type;
        GLint location;
    };

    void FindProperties();

    GLuint id_ = 0;
    GLint placement_ = -1;
    std::vector<Property> values_;
    std::vector<Property> samplers_;  // Each reads the texture unit of its index.
};

}  // namespace engine::gl
