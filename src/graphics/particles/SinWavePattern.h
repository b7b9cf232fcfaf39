#pragma once
#include <cereal/cereal.hpp>

#include "core/DataBounds.h"
#include "graphics/particles/MovementPattern.h"

// A sine wave along the particle's direction.
class SinWavePattern : public MovementPattern {
 public:
  SinWavePattern() : MovementPattern(kSinWavePattern, "Sin Wave") {}
  void Hook() override {}

  template <class Archive>
  void serialize(Archive& ar) {
    ar(CEREAL_NVP(minAmplitude_), CEREAL_NVP(rangeAmplitude_), CEREAL_NVP(minPeriod_), CEREAL_NVP(rangePeriod_),
       CEREAL_NVP(flipAmplitude_));
    namespace db = DataBounds;
    CheckBoundsOnLoad(ar, {{"minAmplitude_", minAmplitude_, db::kOffset},
                           {"rangeAmplitude_", rangeAmplitude_, db::kOffset},
                           {"minPeriod_", minPeriod_, db::kSpeed},
                           {"rangePeriod_", rangePeriod_, db::kSpeed}},
                      "a sine wave pattern");
  }

  float minAmplitude_ = 0.0f;
  float rangeAmplitude_ = 0.0f;
  float minPeriod_ = 0.0f;  // a spatial frequency times 100, despite the name
  float rangePeriod_ = 0.0f;
  bool flipAmplitude_ = false;  // each particle's amplitude gets a random sign
};
