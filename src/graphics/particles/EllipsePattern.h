/*
 * Holds the ranges an orbiting particle's centre, radii and angular speed are drawn from, and
 * passes them through cereal to and from the particle files. The emitter picks its ellipse branch
 * by the type tag given to the base class and then casts to this class, so tag and class must stay
 * paired.
 */
#pragma once
#include <glm/vec4.hpp>

#include "core/DataBounds.h"
#include "core/JsonForms.h"
#include "graphics/particles/MovementPattern.h"

// An orbit around a centre placed relative to the particle.
class EllipsePattern : public MovementPattern {
 public:
  EllipsePattern() : MovementPattern(kEllipsePattern, "Ellipse") {}
  void Hook() override {}

  template <class Archive>
  void serialize(Archive& ar) {
    // Each member's own name is its key in the particle files, so renaming a member changes the
    // format.
    ar(CEREAL_NVP(minCenter_), CEREAL_NVP(rangeCenter_), CEREAL_NVP(minXAxis_), CEREAL_NVP(rangeXAxis_),
       CEREAL_NVP(minYAxis_), CEREAL_NVP(rangeYAxis_), CEREAL_NVP(minAngleVel_), CEREAL_NVP(rangeAngleVel_),
       CEREAL_NVP(clockwise_), CEREAL_NVP(randomDistrib_));
    namespace db = DataBounds;
    // Must follow the archive call, which fills the members checked here.
    CheckBoundsOnLoad(ar, {{"minCenter_.x", minCenter_.x, db::kOffset},
                           {"minCenter_.y", minCenter_.y, db::kOffset},
                           {"rangeCenter_.x", rangeCenter_.x, db::kOffset},
                           {"rangeCenter_.y", rangeCenter_.y, db::kOffset},
                           {"minXAxis_", minXAxis_, db::kOffset},
                           {"rangeXAxis_", rangeXAxis_, db::kOffset},
                           {"minYAxis_", minYAxis_, db::kOffset},
                           {"rangeYAxis_", rangeYAxis_, db::kOffset},
                           {"minAngleVel_", minAngleVel_, db::kSpeed},
                           {"rangeAngleVel_", rangeAngleVel_, db::kSpeed}},
                      "an ellipse pattern");
  }

  glm::vec4 minCenter_{0.0f};  // centre offset from the particle
  // x and y are added as random fractions: minimum 10 and range 5 give 10 to 15.
  glm::vec4 rangeCenter_{0.0f};
  // A radius, not a width: 20 makes an orbit 40 wide.
  float minXAxis_ = 0.0f;
  float rangeXAxis_ = 0.0f;
  float minYAxis_ = 0.0f;
  float rangeYAxis_ = 0.0f;
  float minAngleVel_ = 0.0f;  // radians per second
  float rangeAngleVel_ = 0.0f;
  bool clockwise_ = false;     // the angle decreases over time
  bool randomDistrib_ = true;  // clear: start on the far side of the centre
};
