// The start of every vertex shader for meshes.
#include "scene.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aGlossAndGlow;

uniform mat4 uPlacement;
uniform vec4 _Color;

// How thick the fog is and how much is left undissolved at that depth. Both are linear, so they interpolate exactly
// over the largest triangle, and are clamped for each pixel.
vec2 haze(float depth) {
    return vec2(depth * uFog.x + uFog.y, depth * uDissolve.x + uDissolve.y);
}

vec3 fogColor(vec3 world) {
    vec3 direction = normalize(world - uEyeAndTime.xyz);
    return skyColor(vec3(direction.x, direction.y * 0.5, direction.z));
}

// Where something infinitely far off in that direction appears: just short of the far plane, which would clip it.
vec4 atInfinity(vec3 direction) {
    vec4 clip = uWorldToClip * vec4(direction, 0.0);
    return vec4(clip.xy, clip.w * 0.9999995, clip.w);
}
