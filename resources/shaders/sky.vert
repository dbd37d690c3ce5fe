#include "mesh_vertex.glsl"

out vec3 vColor;

void main() {
    gl_Position = atInfinity(aPosition);
    vColor = skyColor(aPosition);
}
