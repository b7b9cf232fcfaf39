#pragma once
#include <array>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "graphics/animation/Character.h"

class MessageData;

// The OpenGL drawing of the four kinds of draw call; only the flush calls them.

// A textured quad over the whole picture, tinted by color.
void DrawFullScreen(const std::string& texture, const glm::vec4& color);
// A quad placed by model in world units, through the camera.
void DrawWorldSprite(const std::string& texture, const glm::mat4& model, const glm::vec2& uvScale,
                     const glm::vec2& uvTransl, const glm::vec4& color);
// A quad placed by model in normalised device coordinates.
void DrawScreenSprite(const std::string& texture, const glm::mat4& model,
                      const glm::vec2& uvScale, const glm::vec2& uvTransl,
                      const glm::vec4& color);
// The message glyph by glyph: model's m00/m11 the glyph scale, its translation
// the pen start (x) and baseline (y) in 1280 x 720 reference pixels, origin bottom left.
void DrawText(const glm::mat4& model, const MessageData& message);

// The six (x, y, u, v) vertices of one glyph at the pen, and the pen moved
// past it; every glyph is drawn at 0.7 of the font's size times the scale.
std::array<glm::vec4, 6> GlyphQuad(const Character& glyph, float& pen, float baseline,
                                   float scaleX, float scaleY);
// The inked box (min x, min y, max x, max y) of a text drawn from pen 0 on
// baseline 0 at that glyph scale; all zero for a text without ink.
glm::vec4 TextInkBox(const std::string& text, float scaleX, float scaleY);
