// Lacquer under a photographer's lamps, for cars that are seen standing still and close up.
#include "scene.glsl"

in vec3 vAlbedo;
in vec3 vNormal;
in vec3 vSight;
in vec2 vGlossAndGlow;
out vec4 fragment;

float within(float value, float middle, float halfWidth, float blur) {
    return saturate((halfWidth - abs(value - middle)) / blur + 0.5);
}

// Long lamps on the ceiling, and walls that are brightest where they meet the floor.
vec3 studio(vec3 direction) {
    vec2 ceiling = direction.xz / max(direction.y, 0.02);
    float lamps = within(abs(ceiling.x), 0.95, 0.38, 0.12) * within(ceiling.y, 0.0, 3.2, 2.5) +
                  within(abs(ceiling.x), 2.6, 0.5, 0.35) * within(ceiling.y, 0.0, 2.6, 2.5) * 0.6;
    float above = saturate(direction.y * 30.0 + 2.5);
    float low = saturate(1.0 - direction.y * 3.2);
    return mix(uGround.rgb, mix(uZenith.rgb, uHorizon.rgb, low * low), above) + vec3(2.1, 2.1, 2.2) * lamps;
}

void main() {
    vec3 normal = normalize(vNormal);
    vec3 sight = normalize(vSight);
    float gloss = vGlossAndGlow.x;
    float facing = abs(dot(sight, normal));

    vec3 light = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5) +
                 uSunLight.rgb * saturate(dot(normal, uToSun.xyz));
    // Metallic paint is brightest where it faces the eye.
    light *= 1.0 + gloss * (facing * 0.75 - 0.45);
    vec3 color = vAlbedo * mix(light, vec3(1.0), vGlossAndGlow.y);

    float grazing = (1.0 - facing) * (1.0 - facing);
    vec3 mirrored = studio(reflect(sight, normal)) * gloss * (0.17 + 0.4 * grazing * grazing);
    fragment = vec4(color + mirrored * (1.0 - 0.45 * color) * (0.75 + vAlbedo), 1.0);
}
