// Covers the screen outside the rectangle _MaskCull (left, bottom, right and top, in pixels), lays _WhiteColor over
// the inside, and lights the rim between the two.
uniform vec4 _MaskCull;
uniform vec4 _WhiteColor;
out vec4 fragment;

const vec3 kCover = vec3(0.035, 0.055, 0.165);
const vec3 kRim = vec3(1.0, 0.48, 0.2);
const float kRimPixels = 3.0;
const float kGlowPixels = 26.0;

void main() {
    float outside = length(max(max(_MaskCull.xy - gl_FragCoord.xy, gl_FragCoord.xy - _MaskCull.zw), 0.0));
    float glow = max(1.0 - outside / kGlowPixels, 0.0);
    vec3 cover = mix(kCover, kRim, outside < kRimPixels ? 1.0 : 0.4 * glow * glow);
    fragment = outside > 0.0 ? vec4(cover, 1.0) : vec4(_WhiteColor.rgb * _WhiteColor.a, _WhiteColor.a);
}
