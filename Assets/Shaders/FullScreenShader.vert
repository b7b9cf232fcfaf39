#version 330 core
// The quad's corners are the screen's corners.
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec2 inTexCoord;
out vec2 uv;

void main() {
    gl_Position = inPosition;
    uv = inTexCoord;
}
