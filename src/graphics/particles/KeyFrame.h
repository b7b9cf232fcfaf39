#pragma once
#include <cereal/cereal.hpp>
#include <glm/vec4.hpp>

#include "core/DataBounds.h"
#include "core/JsonForms.h"

// One stage of a particle's life: the ranges it draws its duration, placement,
// speed, direction, spin and opacity from on entering the stage.
struct KeyFrame {
  template <class Archive>
  void serialize(Archive& ar) {
    ar(CEREAL_NVP(minDuration_), CEREAL_NVP(rangeDuration_), CEREAL_NVP(minInitPos_), CEREAL_NVP(rangeInitPos_),
       CEREAL_NVP(minVelMag_), CEREAL_NVP(rangeVelMag_), CEREAL_NVP(minVelDir_), CEREAL_NVP(rangeVelDir_),
       CEREAL_NVP(minAccelMag_), CEREAL_NVP(rangeAccelMag_), CEREAL_NVP(minInitDir_), CEREAL_NVP(rangeInitDir_),
       CEREAL_NVP(minRotVel_), CEREAL_NVP(rangeRotVel_), CEREAL_NVP(minRotAccel_), CEREAL_NVP(rangeRotAccel_),
       CEREAL_NVP(opacity_), CEREAL_NVP(opacityVel_), CEREAL_NVP(opacityAccel_));
    namespace db = DataBounds;
    CheckBoundsOnLoad(ar, {{"minDuration_", minDuration_, db::kTime},
                           {"rangeDuration_", rangeDuration_, db::kTime},
                           {"minInitPos_.x", minInitPos_.x, db::kOffset},
                           {"minInitPos_.y", minInitPos_.y, db::kOffset},
                           {"rangeInitPos_.x", rangeInitPos_.x, db::kOffset},
                           {"rangeInitPos_.y", rangeInitPos_.y, db::kOffset},
                           {"minVelMag_", minVelMag_, db::kSpeed},
                           {"rangeVelMag_", rangeVelMag_, db::kSpeed},
                           {"minVelDir_", minVelDir_, db::kAngle},
                           {"rangeVelDir_", rangeVelDir_, db::kAngle},
                           {"minAccelMag_", minAccelMag_, db::kFactor},
                           {"rangeAccelMag_", rangeAccelMag_, db::kFactor},
                           {"minInitDir_", minInitDir_, db::kAngle},
                           {"rangeInitDir_", rangeInitDir_, db::kAngle},
                           {"minRotVel_", minRotVel_, db::kSpeed},
                           {"rangeRotVel_", rangeRotVel_, db::kSpeed},
                           {"minRotAccel_", minRotAccel_, db::kFactor},
                           {"rangeRotAccel_", rangeRotAccel_, db::kFactor},
                           {"opacity_", opacity_, db::kFactor}},
                      "a keyframe");
  }

  float minDuration_ = 0.0f;  // seconds in this stage
  float rangeDuration_ = 0.0f;
  glm::vec4 minInitPos_{0.0f};  // a new particle's offset from its object
  glm::vec4 rangeInitPos_{0.0f};
  float minVelMag_ = 0.0f;
  float rangeVelMag_ = 0.0f;
  float minVelDir_ = 0.0f;  // radians, added to the base heading
  float rangeVelDir_ = 0.0f;
  float minAccelMag_ = 1.0f;  // a velocity factor or a y acceleration, by pattern
  float rangeAccelMag_ = 0.0f;
  float minInitDir_ = 0.0f;  // sprite rotation, radians
  float rangeInitDir_ = 0.0f;
  float minRotVel_ = 0.0f;  // radians per second
  float rangeRotVel_ = 0.0f;
  float minRotAccel_ = 1.0f;  // factor on the spin every update
  float rangeRotAccel_ = 0.0f;
  float opacity_ = 1.0f;
  float opacityVel_ = 0.0f;    // kept; no effect
  float opacityAccel_ = 0.0f;  // kept; no effect
};
