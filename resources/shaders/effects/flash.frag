// Colours the edges of the screen. The alpha is the share of this frame in the trail; the road ahead stays sharp.
#include "effects/effect.glsl"

uniform sampler2D _BlendTex;
uniform vec4 _Color;
uniform float _AccumOrig;

void main() {
    float edge = texture(_BlendTex, vUv).r;
    vec3 color = source();
    color += _Color.rgb * (1.0 - color) * (0.06 + 0.7 * edge * edge);
    float share = mix(1.0, _AccumOrig, edge * 0.6);
    fragment = vec4(color * share, share);
}
