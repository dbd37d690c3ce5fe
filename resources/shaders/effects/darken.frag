#include "effects/effect.glsl"

uniform float _Opacity;

void main() {
    fragment = vec4(source() * (1.0 - _Opacity), 1.0);
}
