#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/DataBounds.h"
#include "core/JsonForms.h"
#include "gameplay/SpawnInfo.h"

// One fight of the level: a trigger rectangle, the barriers it raises and its
// waves. Copyable whole, run-time fields included (the HUD works on a copy).
struct Encounter {
  // Builds, tunes and adds the next wave's enemies and lists them as live.
  // False when every wave has been released.
  bool SpawnNextWave();

  // Only the authored fields are in the file.
  template <class Archive>
  void serialize(Archive& ar) {
    ar(CEREAL_NVP(name_), CEREAL_NVP(lowerLeft_), CEREAL_NVP(upperRight_), CEREAL_NVP(barriers_),
       CEREAL_NVP(waves_));
    CheckBoundsOnLoad(ar, {{"lowerLeft_.x", lowerLeft_.x, DataBounds::kPosition},
                           {"lowerLeft_.y", lowerLeft_.y, DataBounds::kPosition},
                           {"upperRight_.x", upperRight_.x, DataBounds::kPosition},
                           {"upperRight_.y", upperRight_.y, DataBounds::kPosition}},
                      "encounter \"" + name_ + "\"");
  }

  std::string name_;                          // for the reader of the data only
  glm::vec2 lowerLeft_{0.0f};                 // trigger rectangle, edges included
  glm::vec2 upperRight_{0.0f};
  bool active_ = false;                       // triggered and neither cleared nor reset
  std::vector<SpawnInfo> barriers_;           // raised when the encounter starts
  std::vector<std::int32_t> barrierIds_;      // object ids of the barriers raised
  std::vector<std::vector<SpawnInfo>> waves_;  // in order
  std::int32_t wavesSpawned_ = 0;             // waves released so far
};
