/*
 * Builds shader programs from resource files and feeds them from materials. The constructor
 * expands includes, puts the feature macros in front, compiles and links, and then FindProperties
 * lists the uniforms that materials fill. Use looks those up by name in the material at hand.
 * SetPlacement writes to the current program, so it must follow Use.
 */
#include "engine/render/gl/program.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/host/host.h"
#include "engine/render/gl/device.h"

namespace engine::gl {
namespace {

// kFlat has no macro, as it only decides which vertex file is the fallback.
constexpr std::pair<Feature, const char*> kMacros[] = {
    {kTextured, "TEXTURED"}, {kGlossy, "GLOSSY"}, {kHeadlit, "HEADLIT"}, {kAdditive, "ADDITIVE"}};

/// The file with each `#include "name"` replaced by that file.
std::string ReadSource(const std::string& fileName) {
    constexpr std::string_view kInclude = "#include \"";
    std::string source = ReadResource("shaders/" + fileName);
    // The inserted text has already had its own includes replaced by the recursive call. Files
    // must not include one another in a circle, or the recursion would never end.
    for (std::size_t at; (at = source.find(kInclude)) != std::string::npos;) {
        const std::size_t name = at + kInclude.size();
        const std::size_t end = source.find('"', name);
        source.replace(at, end + 1 - at, ReadSource(source.substr(name, end - name)));
    }
    return source;
}

std::string Preamble(unsigned features) {
    // The version must be the first thing in a shader, so the files themselves cannot carry one.
    std::string text = "#version 300 es\nprecision highp float;\n";
    for (const auto& [feature, macro] : kMacros) {
        if (features & feature) text += fmt::format("#define {}\n", macro);
    }
    return text;
}

std::string InfoLog(void (*read)(GLuint, GLsizei, GLsizei*, GLchar*), GLuint object) {
    // Anything past 2047 characters is cut off.
    char text[2048] = "";
    read(object, sizeof text, nullptr, text);
    return text;
}

/// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // A failed compile is not reported here: linking then fails, and the constructor throws with
    // these remarks.
    std::string remarks = InfoLog(glGetShaderInfoLog, shader);
    // An attached shader is only marked for deletion and goes when the program does.
    glDeleteShader(shader);
    return remarks;
}

std::string VertexFile(const std::string& shader, unsigned features) {
    if (host().resources().Has("shaders/" + shader + ".vert")) return shader + ".vert";
    return features & kFlat ? "flat.vert" : "mesh.vert";
}

}  // namespace

Program::Program(const std::string& shader, unsigned features) {
    // Both sources are read before the program is created, because a constructor that throws never
    // runs its destructor and the program would leak. For the same reason a failed link deletes it
    // by hand.
    const std::string vertexSource = Preamble(features) + ReadSource(VertexFile(shader, features));
    const std::string fragmentSource = Preamble(features) + ReadSource(shader + ".frag");

    id_ = glCreateProgram();
    std::string remarks = AttachStage(id_, GL_VERTEX_SHADER, vertexSource);
    remarks += AttachStage(id_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        remarks += InfoLog(glGetProgramInfoLog, id_);
        glDeleteProgram(id_);
        throw std::runtime_error(fmt::format("shader \"{}\": {}", shader, remarks));
    }
    FindProperties();
}

Program::~Program() {
    glDeleteProgram(id_);
}

void Program::FindProperties() {
    // The sampler units set below are written to the current program, so this one must be made
    // current.
    glUseProgram(id_);
    placement_ = glGetUniformLocation(id_, "uPlacement");
    const GLuint block = glGetUniformBlockIndex(id_, "Scene");
    // Shaders that make no use of the block do not have it.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(id_, block, kSceneBlock);

    GLint count = 0;
    glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[64] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(id_, index, sizeof name, nullptr, &length, &type, name);
        // Only names that begin with an underscore are filled from materials; uPlacement, for one,
        // has its own setter.
        if (name[0] != '_') continue;
        const GLint location = glGetUniformLocation(id_, name);
        // The unit is the index that the sampler is about to get in samplers_, so Use must bind
        // textures in that same order. The unit never changes, so it is set just once.
        if (type == GL_SAMPLER_2D) glUniform1i(location, static_cast<GLint>(samplers_.size()));
        (type == GL_SAMPLER_2D ? samplers_ : values_).push_back({name, type, location});
    }
}

void Program::Use(const Material& material, const TextureRef& mainTexture) const {
    // Bringing a texture up to date disturbs the bindings, so all are made ready before any is bound.
    std::vector<GLuint> textures;
    for (const Property& sampler : samplers_) {
        const TextureRef texture =
            sampler.name == Material::kMainTexture ? mainTexture : material.GetTexture(sampler.name);
        // A missing texture reads as white, which leaves whatever it is multiplied with unchanged.
        textures.push_back((texture ? texture : device().white())->image().texture());
    }
    // Counting down ends with unit 0 active, so textures bound later for an upload displace only
    // that unit's.
    for (std::size_t unit = textures.size(); unit-- > 0;) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, textures[unit]);
    }

    glUseProgram(id_);
    for (const Property& property : values_) {
        // Values are fetched as four floats, and the narrower types take the first ones. Uniforms
        // of types not listed are left alone.
        const vec4 value = material.GetVector(property.name);
        switch (property.type) {
            case GL_FLOAT: glUniform1fv(property.location, 1, &value.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(property.location, 1, &value.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(property.location, 1, &value.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(property.location, 1, &value.x); break;
        }
    }
}

void Program::SetPlacement(const mat4& placement) const {
    glUniformMatrix4fv(placement_, 1, GL_FALSE, &placement[0][0]);
}

}  // namespace engine::gl
