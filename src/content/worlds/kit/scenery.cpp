/*
 * Merges props into larger scenery part by part, and supplies the spacing and noise that let
 * sections and groups join without a visible seam. A prop is only read, so one can be placed many
 * times.
 */
#include "content/worlds/kit/scenery.h"

#include "content/modelling/painter.h"

namespace content {

void Scenery::Place(const Scenery& prop, const Placement& placement) {
    const engine::mat4 transform =
        engine::Compose(placement.position, engine::FromEuler(placement.angles), placement.scale);
    for (auto part :
         {&Scenery::solid, &Scenery::near, &Scenery::far, &Scenery::signs, &Scenery::tiled, &Scenery::halos}) {
        if ((prop.*part).triangleCount() > 0)
            (this->*part).Transformed(transform, [&] { (this->*part).Append(prop.*part); });
    }
    for (const LightPool& pool : prop.pools) {
        // Only the centre is transformed; the radius keeps its size even if the prop is scaled.
        pools.push_back({transform * engine::vec4(pool.centre, 1), pool.radius, pool.light});
    }
}

void Section::Plant(const Scenery& prop, vec3 foot, float size) {
    // This draws from the section's own chances, so one more plant changes whatever is drawn after
    // it.
    Place(prop, {foot, {0, random.Float(0, 360), 0}, vec3(size * random.Float(0.8f, 1.2f))});
}

std::vector<float> EvenlyAlong(int count) {
    std::vector<float> places;
    // Half a step stays free at either end, which makes a full step across the joint.
    for (int i = 0; i < count; ++i) places.push_back((i + 0.5f) * game::kSectionLength / count - kHalfSection);
    return places;
}

float Envelope(float along, float ramp) {
    return glm::smoothstep(0.0f, ramp, std::min(along, kGroupLength - along));
}

float Swell(float x, float along, float wavelength, std::uint32_t seed) {
    // The noise repeats after this whole number of waves. A wavelength that doesn't divide the
    // group would be cut short here, and the ends would differ.
    return Noise(vec2(x, along) / wavelength, static_cast<int>(kGroupLength / wavelength), seed);
}

}  // namespace content
