// Diffuse light is worked out for each vertex; only gloss and the headlamps are left to the pixels.
#include "mesh_vertex.glsl"

uniform vec4 _viewdir;

out vec4 vColor;
out vec2 vHaze;
out vec3 vFogColor;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef GLOSSY
out vec4 vNormalAndGloss;
out vec4 vSightAndTravel;
#endif
#ifdef HEADLIT
out vec3 vInBeam;
out vec3 vFromLamps;
#endif

void main() {
    vec4 world = uPlacement * vec4(aPosition, 1.0);
    gl_Position = uWorldToClip * world;
    vec3 normal = normalize(mat3(uPlacement) * aNormal + vec3(0.0, 1e-6, 0.0));
    vec4 albedo = aColor * _Color;
    float glow = aGlossAndGlow.y;

    vec3 light = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5) +
                 uSunLight.rgb * saturate(dot(normal, uToSun.xyz));
    vColor = vec4(albedo.rgb * mix(light, vec3(1.0), glow) * albedo.a, albedo.a);
    vHaze = haze(gl_Position.w) * vec2(1.0 - 0.5 * glow, 1.0);
    vFogColor = fogColor(world.xyz);
#ifdef TEXTURED
    vUv = aUv;
#endif
#ifdef GLOSSY
    vNormalAndGloss = vec4(normal, aGlossAndGlow.x);
    // Reflections slide over a material whose _viewdir moves; they repeat every 25 units of it.
    vSightAndTravel = vec4(world.xyz - uEyeAndTime.xyz, _viewdir.z == 0.0 ? 0.0 : (_viewdir.z + world.z * 6.0) / 25.0);
#endif
#ifdef HEADLIT
    vInBeam = min(albedo.rgb, 1.0) * albedo.a * uHeadlight.rgb * saturate(0.6 + 0.4 * normal.y - 0.5 * normal.z) * (1.0 - glow);
    vFromLamps = world.xyz - uHeadlightPosition.xyz;
#endif
}
