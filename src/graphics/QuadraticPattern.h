#pragma once
#include <glm/vec4.hpp>

#include "core/JsonForms.h"
#include "graphics/MovementPattern.h"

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
  }

  float minExtremaDuration_ = 0.0f;  // seconds to the top
  float rangeExtremaDuration_ = 0.0f;
  glm::vec4 minExtremaPos_{0.0f};  // displacement to the top
  glm::vec4 rangeExtremaPos_{0.0f};
};
