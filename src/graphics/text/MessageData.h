#pragma once
#include <string>

#include <cereal/cereal.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/DataBounds.h"
#include "core/JsonForms.h"

// One piece of text with its colour, scale and place on the 1280 x 720
// reference screen (origin bottom left, z the draw depth).
class MessageData {
 public:
  MessageData() = default;  // the form data files are read into
  // Text made by code; its size is measured at once (this builds the text registry).
  MessageData(std::string contents, const glm::vec4& color, float scaling, const glm::vec4& pos);

  // (width, height) as drawn: width 0.7 x scaling per whole-pixel advance,
  // height 0.7 x the tallest glyph, not scaled. Bytes without a glyph throw code 68.
  glm::vec2 MeasureText() const;
  // The text draw matrix: the scaling on the diagonal, the start half the
  // measured size left of and below the position (at it, never measured).
  glm::mat4 Transform() const;

  template <class Archive>
  void serialize(Archive& ar) {
    ar(cereal::make_nvp("contents_", contents_), cereal::make_nvp("color_", color_),
       cereal::make_nvp("scaling_", scaling_), cereal::make_nvp("pos_", pos_));
    namespace db = DataBounds;
    CheckBoundsOnLoad(ar,
                      {{"color_.x", color_.x, db::kFactor}, {"color_.y", color_.y, db::kFactor},
                       {"color_.z", color_.z, db::kFactor}, {"color_.w", color_.w, db::kFactor},
                       {"scaling_", scaling_, db::kFactor}, {"pos_.x", pos_.x, db::kPosition},
                       {"pos_.y", pos_.y, db::kPosition}, {"pos_.z", pos_.z, db::kPosition}},
                      "\"" + contents_ + "\"");
  }

  std::string contents_ = "Default string";  // one byte per character
  glm::vec4 color_{0.0f};
  float scaling_ = 0.0f;
  glm::vec4 pos_{0.0f};
  glm::vec2 size_{0.0f};  // measured width and height; not saved
};
