#pragma once
#include <glm/vec4.hpp>

#include "core/DataBounds.h"
#include "core/JsonForms.h"
#include "graphics/particles/MovementPattern.h"

// A parabola whose top the particle reaches after the drawn time, at the drawn
// displacement (x and y used).
class QuadraticPattern : public MovementPattern {
 public:
  QuadraticPattern() : MovementPattern(kQuadraticPattern, "Quadratic") {}
  void Hook() override {}

  template <class Archive>
  void serialize(Archive& ar) {
    ar(CEREAL_NVP(minExtremaDuration_), CEREAL_NVP(rangeExtremaDuration_), CEREAL_NVP(minExtremaPos_),
       CEREAL_NVP(rangeExtremaPos_));
    namespace db = DataBounds;
    CheckBoundsOnLoad(ar, {{"minExtremaDuration_", minExtremaDuration_, db::kTime},
                           {"rangeExtremaDuration_", rangeExtremaDuration_, db::kTime},
                           {"minExtremaPos_.x", minExtremaPos_.x, db::kOffset},
                           {"minExtremaPos_.y", minExtremaPos_.y, db::kOffset},
                           {"rangeExtremaPos_.x", rangeExtremaPos_.x, db::kOffset},
                           {"rangeExtremaPos_.y", rangeExtremaPos_.y, db::kOffset}},
                      "a quadratic pattern");
  }

  float minExtremaDuration_ = 0.0f;  // seconds to the top
  float rangeExtremaDuration_ = 0.0f;
  glm::vec4 minExtremaPos_{0.0f};  // displacement to the top
  glm::vec4 rangeExtremaPos_{0.0f};
};
