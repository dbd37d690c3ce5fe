// Pixel for pixel, which is much cheaper than a filtered sample.
uniform sampler2D _MainTex;
out vec4 fragment;

void main() {
    fragment = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
}
