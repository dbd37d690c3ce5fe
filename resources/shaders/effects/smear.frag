#include "effects/effect.glsl"

uniform float _aaa;
uniform float _jjj;
uniform float _distance;

const int kSamples = 5;

void main() {
    vec2 stride = (vec2(_aaa, _jjj) - vUv) * _distance / float(kSamples - 1);
    vec3 sum = vec3(0.0);
    for (int i = 0; i < kSamples; ++i) sum += sourceAt(vUv + stride * float(i));
    fragment = vec4(sum / float(kSamples), 1.0);
}
