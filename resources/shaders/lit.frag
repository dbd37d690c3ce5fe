#include "scene.glsl"
#include "finish.glsl"

#ifndef SAMPLE
#define SAMPLE texture
#endif

in vec4 vColor;

#ifdef TEXTURED
uniform sampler2D _MainTex;
in vec2 vUv;
#endif

#ifdef GLOSSY
in vec4 vNormalAndGloss;
in vec4 vSightAndTravel;

vec4 addGloss(vec4 color) {
    vec3 normal = normalize(vNormalAndGloss.xyz);
    vec3 sight = normalize(vSightAndTravel.xyz);
    vec3 bounce = reflect(sight, normal);
    vec3 mirrored = mix(uGround.rgb, skyGradient(bounce.y), saturate(bounce.y * 12.0 + 0.5));
    mirrored *= 0.7 + 0.6 * abs(fract(vSightAndTravel.w) - 0.5);

    float grazing = 1.0 - abs(dot(sight, normal));
    grazing *= grazing;
    float share = vNormalAndGloss.w * (0.16 + 0.5 * grazing * grazing);
    float glint = saturate(dot(bounce, uToSun.xyz) * 12.0 - 11.0);
    glint *= glint;
    return mix(color, vec4(mirrored, 1.0), share) + vec4(uSunLight.rgb * glint * glint * vNormalAndGloss.w, 0.0);
}
#endif

#ifdef HEADLIT
in vec3 vInBeam;
in vec3 vFromLamps;

float beam() {
    float ahead = vFromLamps.z;
    vec2 offAxis = vFromLamps.xy / (max(ahead, 0.0) * vec2(0.2, 0.14) + 1.2);
    float across = saturate(1.0 - dot(offAxis, offAxis));
    float left = saturate(1.0 - ahead / 70.0);
    return across * across * left * left * saturate(ahead * 0.25 - 0.65);
}
#endif

void main() {
    vec4 color = vColor;
#ifdef HEADLIT
    color.rgb += vInBeam * beam();
#endif
#ifdef TEXTURED
    color *= SAMPLE(_MainTex, vUv);
#endif
#ifdef GLOSSY
    color = addGloss(color);
#endif
    finish(color);
}
