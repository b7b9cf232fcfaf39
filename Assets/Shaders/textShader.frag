#version 330 core
// Glyphs are one-channel coverage textures.
in vec2 uv;
out vec4 fragColor;

uniform sampler2D glyph;
uniform vec4 textColor;

void main() {
    fragColor = textColor * vec4(1.0, 1.0, 1.0, texture(glyph, uv).r);
}
