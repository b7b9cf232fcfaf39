#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DataBounds.h"
#include "graphics/animation/FrameData.h"

// One particle file: what an emitter made from it emits and how.
struct EmitterArchetype {
  template <class Archive>
  void serialize(Archive& ar) {
    ar(CEREAL_NVP(name_), CEREAL_NVP(mesh_), CEREAL_NVP(isAnimated_), CEREAL_NVP(assets_), CEREAL_NVP(frameData_),
       CEREAL_NVP(emitOnObj_), CEREAL_NVP(emitsGrad_), CEREAL_NVP(emitsIndef_), CEREAL_NVP(minTotal_),
       CEREAL_NVP(rangeTotal_), CEREAL_NVP(minEmission_), CEREAL_NVP(rangeEmission_));
    CheckBoundsOnLoad(ar, {{"minEmission_", minEmission_, DataBounds::kRate},
                           {"rangeEmission_", rangeEmission_, DataBounds::kRate}});
  }

  std::string name_;
  std::string mesh_ = "square1x1";  // kept; no effect
  bool isAnimated_ = false;         // each particle plays its texture as an animation
  std::vector<std::string> assets_;  // texture names, one picked per particle
  std::vector<std::shared_ptr<FrameData>> frameData_;
  bool emitOnObj_ = false;   // particles move along with the object
  bool emitsGrad_ = true;    // clear: the whole total at once on creation
  bool emitsIndef_ = false;  // no cap on emission; never removed for being idle
  std::int32_t minTotal_ = 1;
  std::int32_t rangeTotal_ = 0;
  float minEmission_ = 1.0f;  // particles per second
  float rangeEmission_ = 0.0f;
};

// Reads one particle file. An archetype the emitter could not run (no asset,
// no keyframe, a keyframe without a pattern, a negative total) is refused
// with code 55 naming the file, as is a total above 100000 particles (the pool
// is allocated whole); a file that does not parse raises the
// serialiser's error.
std::shared_ptr<EmitterArchetype> ReadArchetype(const std::string& path);

// Writes an archetype in the layout ReadArchetype reads.
void WriteArchetype(const std::string& path, const EmitterArchetype& archetype);
