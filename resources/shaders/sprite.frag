uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;
out vec4 fragment;

// Leaning toward the larger mipmap keeps shrunken art crisp.
const float kSharpening = -0.5;

void main() {
    fragment = vColor;
#ifdef TEXTURED
    fragment *= texture(_MainTex, vUv, kSharpening);
#endif
#ifdef ADDITIVE
    fragment.a = 0.0;
#endif
}
