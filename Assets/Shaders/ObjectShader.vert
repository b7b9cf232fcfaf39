#version 330 core
// World and screen sprites: one sprite-sheet cell of a textured quad.
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec2 inTexCoord;
out vec2 uv;

uniform mat4 Transform;
uniform vec2 uvScale;
uniform vec2 uvTransl;

void main() {
    gl_Position = Transform * inPosition;
    uv = inTexCoord * uvScale + uvTransl;
}
