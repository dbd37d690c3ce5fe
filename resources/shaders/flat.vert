// For widgets and screen effects. vColor is multiplied by its alpha, as the fragment must be.
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uPlacement;

out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = uPlacement * vec4(aPosition, 0.0, 1.0);
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
}
