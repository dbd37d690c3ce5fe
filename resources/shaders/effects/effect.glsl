// The start of every screen effect.
uniform sampler2D _MainTex;
in vec2 vUv;
out vec4 fragment;

// The pixel of the source that lies under this one, which is much cheaper than a filtered sample.
vec3 source() {
    return texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb;
}

vec3 sourceAt(vec2 uv) {
    vec2 size = vec2(textureSize(_MainTex, 0));
    return texelFetch(_MainTex, ivec2(clamp(uv * size, vec2(0.0), size - 1.0)), 0).rgb;
}
