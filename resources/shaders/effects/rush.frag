// Smears the edges of the screen outward and sends streaks of light along them. The alpha is the share of this frame
// in the trail; the road ahead stays sharp.
#include "effects/effect.glsl"

uniform sampler2D _BlendTex;
uniform float _AccumOrig;
uniform float _Seconds;

const vec2 kVanishingPoint = vec2(0.5, 0.56);

void main() {
    vec3 mask = texture(_BlendTex, vUv).rgb;
    float strength = mask.r * (1.0 - _AccumOrig);
    vec2 inward = (kVanishingPoint - vUv) * strength * 0.012;
    vec3 color = (source() + sourceAt(vUv + inward) + sourceAt(vUv + inward * 2.0)) / 3.0;

    float pulse = fract(mask.b * 3.0 + mask.r * 0.5 - _Seconds * 2.5);
    color += vec3(0.75, 0.9, 1.0) * mask.g * strength * max(pulse * 2.0 - 1.0, 0.0);

    float share = 1.0 - 0.55 * strength;
    fragment = vec4(color * share, share);
}
