/*
 * Measures a text from the registry's glyphs and places it so that its middle falls on its
 * position. Only the constructor that takes contents stores the size, and Transform reads the
 * stored one, so a text edited later keeps its old offset until size_ is set again.
 */
#include "graphics/text/MessageData.h"

#include <algorithm>
#include <utility>

#include "graphics/text/TextData.h"

namespace {

// The text draw renders every glyph at this fraction of the font's size.
constexpr float kGlyphFactor = 0.7f;

}  // namespace

MessageData::MessageData(std::string contents, const glm::vec4& color, float scaling,
                         const glm::vec4& pos)
    : contents_(std::move(contents)), color_(color), scaling_(scaling), pos_(pos) {
  size_ = MeasureText();
}

glm::vec2 MessageData::MeasureText() const {
  if (contents_.empty()) return glm::vec2(0.0f);
  const TextData* text = TextData::GetInstance();
  int advance = 0;
  int rows = 0;
  for (char c : contents_) {
    const Character& glyph = text->GetCharacter(static_cast<signed char>(c));
    // Advances count 1/64 pixels, and the shift drops the fraction: 1000 becomes 15, which at
    // scaling 2 adds 0.7 x 15 x 2 = 21 to the width.
    advance += glyph.advance_ >> 6;
    rows = std::max(rows, glyph.rows_);
  }
  return glm::vec2(kGlyphFactor * static_cast<float>(advance) * scaling_,
                   kGlyphFactor * static_cast<float>(rows));
}

glm::mat4 MessageData::Transform() const {
  glm::mat4 transform(0.0f);
  transform[0][0] = scaling_;
  transform[1][1] = scaling_;
  transform[3] = glm::vec4(pos_.x - size_.x / 2.0f, pos_.y - size_.y / 2.0f, pos_.z, pos_.w);
  return transform;
}
