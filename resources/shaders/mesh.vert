#include "mesh_vertex.glsl"

out vec2 vUv;
out vec4 vColor;
out vec2 vHaze;
out vec3 vFogColor;

void main() {
    vec4 world = uPlacement * vec4(aPosition, 1.0);
    gl_Position = uWorldToClip * world;
    vUv = aUv;
    vColor = aColor * _Color;
    vHaze = haze(gl_Position.w);
    vFogColor = fogColor(world.xyz);
}
