// The road is seen at a grazing angle, where plain mipmapping would wipe out its markings. They run along it, so the
// mipmap is chosen mostly by how the texture shrinks across it.
vec4 sampleRoad(sampler2D road, vec2 uv) {
    vec2 texels = fwidth(uv) * vec2(textureSize(road, 0)) * vec2(0.6, 0.12);
    return textureLod(road, uv, log2(max(texels.x, texels.y)));
}

#define SAMPLE sampleRoad
#include "lit.frag"
