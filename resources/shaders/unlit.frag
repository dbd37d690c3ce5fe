#include "finish.glsl"

uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;

void main() {
    vec4 color = vec4(vColor.rgb * vColor.a, vColor.a);
#ifdef TEXTURED
    color *= texture(_MainTex, vUv);
#endif
    finish(color);
}
