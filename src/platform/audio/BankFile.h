#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The project's own sound bank: mixer buses, events and the PCM they play.
// Layout: a text header of tab-separated records, a line "data", then the
// samples as little-endian 16-bit PCM, interleaved when stereo.
namespace audio {

struct BankBus {
  std::string path;        // "bus:/" is the master
  std::string parentPath;  // empty for the master
  float volume = 1.0f;
};

struct BankSample {
  std::string name;
  int rate = 32000;
  int channels = 1;
  std::vector<int16_t> pcm;  // frames * channels values
};

// A clip is audible while every condition holds: min <= parameter <= max.
struct BankCondition {
  std::string parameter;  // last path component: the parameter's short name
  float min = 0.0f;
  float max = 0.0f;
};

// Gain that follows a parameter: g0 at or below x0, g1 at or above x1, linear between.
struct BankGainCurve {
  std::string parameter;  // empty: no curve
  float x0 = 0.0f, g0 = 1.0f, x1 = 1.0f, g1 = 1.0f;
};

struct BankClip {
  std::string sample;
  bool loop = false;
  float gain = 1.0f;
  std::vector<BankCondition> conditions;
  BankGainCurve curve;
};

// While the parameter lies in [min, max] the whole event is scaled and low-passed.
struct BankModifier {
  std::string parameter;
  float min = 0.0f, max = 0.0f;
  float gain = 1.0f;
  float lowpassHz = 0.0f;  // 0: no filter
};

struct BankParameter {
  std::string path;  // full path: "parameter:/" and the short name
  float initial = 0.0f;
};

struct BankEvent {
  std::string path;
  bool oneShot = true;
  std::string busPath = "bus:/";
  float fadeOut = 0.3f;    // seconds of a stop that allows fading out
  float crossfade = 0.5f;  // seconds a clip takes to come in or go when its conditions change
  std::vector<BankParameter> parameters;
  std::vector<BankClip> clips;
  std::vector<BankModifier> modifiers;
};

struct BankData {
  std::vector<BankBus> buses;
  std::vector<BankSample> samples;
  std::vector<BankEvent> events;
};

// The bank as file contents.
std::string EncodeBank(const BankData& bank);
// False when the text is not a well-formed bank (nothing partial is kept).
bool DecodeBank(const std::string& contents, BankData& bank);

bool WriteBankFile(const std::string& path, const BankData& bank);
bool ReadBankFile(const std::string& path, BankData& bank);

}  // namespace audio
