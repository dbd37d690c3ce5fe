/*
 * Moves particles on the CPU in their object's space and builds a new world-space mesh, one quad
 * per particle, for each eye that asks. OnFrame moves and ages the living, drops the expired and
 * only then emits, so what it emits starts unmoved at age zero. Apart from the blend, which is
 * fixed on construction, changes to the style take effect as it is read.
 */
#include "engine/render/particle_emitter.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kShortestLifeShare = 0.6f;

TextureRef SoftDot() {
    return LoadOrMake<Texture>("engine/soft_dot", [] {
        return Texture::Painted({32, 32}, {}, [](vec2 uv) {
            // Alpha is 1 in the centre, 0.5 halfway to the edge and 0 from the edge out into the
            // corners.
            return kWhite.WithAlpha(glm::smoothstep(0.0f, 1.0f, 1 - glm::length(uv * 2.0f - 1.0f)));
        });
    });
}

vec3 DirectionOr(vec3 vector, vec3 fallback) {
    const float length = glm::length(vector);
    // Dividing by a length near zero would give NaN, as for a particle at rest or one right at the
    // eye.
    return length > 1e-5f ? vector / length : fallback;
}

}  // namespace

ParticleEmitter::ParticleEmitter(Style style)
    : style(style), material_(std::make_shared<Material>("unlit", style.blend)) {
    material_->SetTexture(Material::kMainTexture, SoftDot());
    material_->twoSided = true;
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        particles_.push_back({Scatter(style.positionSpread), style.velocity + Scatter(style.velocitySpread), 0,
                              style.lifeSeconds * random_.Float(kShortestLifeShare, 1)});
    }
}

MeshRef ParticleEmitter::BuildMesh(vec3 eye) const {
    if (particles_.empty()) return nullptr;
    const mat4& toWorld = object().worldMatrix();
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Particle& particle : particles_) {
        const vec3 centre = toWorld * vec4(particle.position, 1);
        // With a w of 0 the object turns and scales the streak but does not shift it.
        const vec3 streak = toWorld * vec4(particle.velocity * style.streakSeconds, 0);
        const vec3 sight = DirectionOr(centre - eye, {0, 0, 1});
        const vec3 across = DirectionOr(glm::cross(DirectionOr(streak, {0, 1, 0}), sight), {1, 0, 0});
        const float radius = Mix(style.startSize, style.endSize, particle.age) / 2;
        // Seen from the side, a radius of 0.1 and a streak of 1 give a quad 1.2 long and 0.2 wide.
        const vec3 along = glm::cross(sight, across) * radius + streak / 2.0f;
        const Color color = Mix(style.startColor, style.endColor, particle.age);

        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (vec2 corner : {vec2(-1, -1), vec2(-1, 1), vec2(1, 1), vec2(1, -1)}) {
            vertices.push_back(
                {centre + across * radius * corner.x + along * corner.y, -sight, corner / 2.0f + 0.5f, color});
        }
        for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

void ParticleEmitter::OnEnable() {
    Emit(style.burstOnEnable);
}

void ParticleEmitter::OnFrame() {
    const float seconds = deltaTime();
    for (Particle& particle : particles_) {
        particle.velocity += style.acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds / particle.lifeSeconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });

    // The fraction is carried over: at 30 a second and 60 frames a second each frame adds 0.5, so
    // every other frame emits one.
    owed_ += style.perSecond * seconds;
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    Emit(due);
}

void ParticleEmitter::OnDisable() {
    particles_.clear();
}

vec3 ParticleEmitter::Scatter(vec3 spread) {
    return spread * vec3{random_.Float(-1, 1), random_.Float(-1, 1), random_.Float(-1, 1)};
}

}  // namespace engine
