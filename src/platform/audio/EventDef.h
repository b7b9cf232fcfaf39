#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/BankFile.h"

namespace audio {

// A bank sample ready to mix: floats in -1..1, interleaved when stereo.
struct SampleData {
  int rate = 0;
  int channels = 1;
  size_t frames = 0;
  std::vector<float> data;
};

struct ConditionDef {
  int parameter = 0;  // index into EventDef::parameterPaths
  float min = 0.0f, max = 0.0f;
};

struct ClipDef {
  std::shared_ptr<const SampleData> sample;
  bool loop = false;
  float gain = 1.0f;
  std::vector<ConditionDef> conditions;
  int curveParameter = -1;  // -1: the gain follows no parameter
  float x0 = 0.0f, g0 = 1.0f, x1 = 1.0f, g1 = 1.0f;
};

struct ModifierDef {
  int parameter = 0;
  float min = 0.0f, max = 0.0f, gain = 1.0f, lowpassHz = 0.0f;
};

// An event as the mixer plays it, parameters resolved to indices.
struct EventDef {
  uint32_t bankId = 0;
  std::string path;
  std::string busPath;
  bool oneShot = true;
  bool loops = false;  // some clip loops: the event never ends by itself
  float fadeOut = 0.3f;
  float crossfade = 0.5f;
  std::vector<std::string> parameterPaths;
  std::vector<float> parameterInitial;
  std::vector<ClipDef> clips;
  std::vector<ModifierDef> modifiers;

  // Index of a parameter named by full path or by its last component; -1 if none.
  int FindParameter(const std::string& name) const;
};

// Builds the mixer's form of a bank event; false when a clip names an unknown
// sample or parameter.
bool BuildEventDef(const BankEvent& event, const std::vector<std::shared_ptr<const SampleData>>& samples,
                   const std::vector<std::string>& sampleNames, uint32_t bankId, EventDef& def);

// The bank's PCM as mixer samples.
std::shared_ptr<const SampleData> ToSampleData(const BankSample& sample);

}  // namespace audio
