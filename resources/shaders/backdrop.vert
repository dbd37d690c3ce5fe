#include "mesh_vertex.glsl"

out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = atInfinity((uPlacement * vec4(aPosition, 1.0)).xyz);
    vUv = aUv;
    vec4 color = aColor * _Color;
    vColor = vec4(color.rgb * color.a, color.a);
}
