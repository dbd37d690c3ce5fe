// The last step of a fragment shader for meshes. Colours come and go multiplied by their alpha.
in vec2 vHaze;
in vec3 vFogColor;
out vec4 fragment;

void finish(vec4 color) {
    vec2 haze = clamp(vHaze, 0.0, 1.0);
#ifdef ADDITIVE
    fragment = vec4(color.rgb * (1.0 - 0.5 * haze.x) * haze.y, 0.0);
#else
    fragment = vec4(mix(color.rgb, vFogColor * color.a, haze.x), color.a) * haze.y;
#endif
}
