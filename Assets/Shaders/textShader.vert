#version 330 core
// One glyph quad corner: window pixels in xy, glyph texture coordinates in zw.
layout(location = 0) in vec4 vertex;
out vec2 uv;

uniform mat4 ortho;

void main() {
    gl_Position = ortho * vec4(vertex.xy, 0.0, 1.0);
    uv = vertex.zw;
}
