#include "effects/effect.glsl"

uniform sampler2D _BlendTex;
uniform float _Opacity;

const float kFullOpacity = 500.0;

void main() {
    float strength = min(_Opacity / kFullOpacity, 1.0);
    vec3 glass = texture(_BlendTex, vUv).rgb;
    vec3 color = sourceAt(vUv + (glass.gb - 0.5) * 0.022 * strength);

    vec2 outward = vUv - 0.5;
    color = mix(color, color * vec3(0.7, 0.12, 0.1) + vec3(0.22, 0.0, 0.0), dot(outward, outward) * 1.7 * strength);
    fragment = vec4(mix(color, vec3(0.92, 0.97, 1.0), glass.r * strength), 1.0);
}
