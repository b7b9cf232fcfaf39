#version 330 core
// Shared by the full-screen and the sprite programs.
in vec2 uv;
out vec4 fragColor;

uniform sampler2D image;
uniform vec4 colorModifier;

void main() {
    fragColor = texture(image, uv) * colorModifier;
}
