#version 330 core
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec2 inTexCoord;
out vec2 uv;

uniform mat4 WorldToNDC;

void main() {
    gl_Position = WorldToNDC * inPosition;
    uv = inTexCoord;
}
