#include "graphics/particles/EmitterArchetype.h"

#include <cmath>
#include <fstream>

#include "core/EngineException.h"
#include "core/JsonFile.h"

namespace {

// Far above any effect the game shows; the emitter allocates its whole total
// at once and adds the range to the minimum in an int32.
constexpr std::int64_t kMaxTotal = 100000;

// Why the emitter could not run this archetype, or empty.
std::string Fault(const EmitterArchetype& archetype) {
  if (archetype.assets_.empty()) return "has no assets";
  if (archetype.frameData_.empty()) return "has no keyframes";
  for (const auto& frame : archetype.frameData_) {
    if (!frame) return "has an empty keyframe";
    if (!frame->mp_) return "has a keyframe without a movement pattern";
  }
  if (archetype.minTotal_ < 0) return "has a negative total";
  const std::int64_t range = archetype.rangeTotal_;
  if (archetype.minTotal_ + (range < 0 ? -range : range) > kMaxTotal) return "has a total above 100000";
  if (!std::isfinite(archetype.minEmission_) || !std::isfinite(archetype.rangeEmission_)) {
    return "has an emission rate too large for a float";
  }
  return "";
}

}  // namespace

std::shared_ptr<EmitterArchetype> ReadArchetype(const std::string& path) {
  if (!std::ifstream(path).is_open()) {
    throw EngineException(55, "Initialize: failed to open a particle JSON file.");
  }
  auto archetype = std::make_shared<EmitterArchetype>();
  ReadJsonFile(path, *archetype);
  const std::string fault = Fault(*archetype);
  if (!fault.empty()) throw EngineException(55, "Initialize: particle file " + path + " " + fault + ".");
  return archetype;
}

void WriteArchetype(const std::string& path, const EmitterArchetype& archetype) { WriteJsonFile(path, archetype); }
