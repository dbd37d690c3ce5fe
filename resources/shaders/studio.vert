#include "mesh_vertex.glsl"

out vec3 vAlbedo;
out vec3 vNormal;
out vec3 vSight;
out vec2 vGlossAndGlow;

void main() {
    vec4 world = uPlacement * vec4(aPosition, 1.0);
    gl_Position = uWorldToClip * world;
    vAlbedo = aColor.rgb * _Color.rgb;
    vNormal = mat3(uPlacement) * aNormal;
    vSight = world.xyz - uEyeAndTime.xyz;
    vGlossAndGlow = aGlossAndGlow;
}
