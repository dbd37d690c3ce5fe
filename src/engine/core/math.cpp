/*
 * Converts between Euler angles, quaternions and matrices, all by the turn order that FromEuler
 * sets.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

quat FromEuler(vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), vec3(0, 1, 0)) * glm::angleAxis(Radians(degrees.x), vec3(1, 0, 0)) *
           glm::angleAxis(Radians(degrees.z), vec3(0, 0, 1));
}

vec3 ToEuler(const quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const vec3 ahead = axes[2];
    const float level = std::hypot(ahead.x, ahead.z);
    // With +z turned to (0, -1, 0) this is atan2(1, 0), a pitch of 90. As level is never negative,
    // pitch stays within -90..90.
    const float pitch = Degrees(std::atan2(-ahead.y, level));
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 1e-4f) return {pitch, Degrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    // Both arguments of each atan2 carry the cosine of the pitch as a factor, which cancels as
    // long as it is not near zero.
    return {pitch, Degrees(std::atan2(ahead.x, ahead.z)), Degrees(std::atan2(axes[0].y, axes[1].y))};
}

quat MixRotation(const quat& from, const quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

quat LookAlong(vec3 direction) {
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return FromEuler({Degrees(pitch), Degrees(std::atan2(direction.x, direction.z)), 0});
}

mat4 Compose(vec3 position, const quat& rotation, vec3 scale) {
    mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns equals multiplying by a scale matrix on the right, so scale acts before
    // rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = vec4(position, 1);
    return matrix;
}

}  // namespace engine
