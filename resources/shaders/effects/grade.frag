#include "effects/effect.glsl"

uniform float _BrightnessAmount;
uniform float _SaturationAmount;
uniform float _ContrastAmount;

void main() {
    vec3 color = source() * _BrightnessAmount;
    color = mix(vec3(dot(color, vec3(0.2125, 0.7154, 0.0721))), color, _SaturationAmount);
    fragment = vec4(mix(vec3(0.5), color, _ContrastAmount), 1.0);
}
