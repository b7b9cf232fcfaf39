#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/BankFile.h"

// While it lives, every studio system plays into a silent output whose clock
// the test moves by hand (and which can keep what it rendered).
class ManualAudio {
 public:
  explicit ManualAudio(int rate = 32000, bool capture = false);
  ~ManualAudio();
  ManualAudio(const ManualAudio&) = delete;
  ManualAudio& operator=(const ManualAudio&) = delete;

  void Advance(double seconds) { clock_->Advance(seconds); }  // the next update renders it
  std::vector<float>& Captured();  // interleaved stereo of the last output made
  void ClearCaptured() { Captured().clear(); }

 private:
  std::shared_ptr<audio::ManualClock> clock_;
  audio::SilentOutput* last_ = nullptr;
};

// A sine of `frames` frames as a bank sample.
audio::BankSample ToneSample(const std::string& name, int frames, int rate, float amplitude = 0.5f,
                             float hz = 440.0f);

// A bank event with one clip of the named sample.
audio::BankEvent SimpleEvent(const std::string& path, bool oneShot, const std::string& sample, bool loop,
                             const std::string& bus = "bus:/");

// The sound system over a GUID list of `buses` buses ("bus:/" first, then
// "bus:/Bus1"...) and one bank that declares them all, written into `folder`.
void InitializeSoundWithBuses(const std::string& folder, int buses);

// The sound system over the game's own staged content (GUID list and banks), through
// the installed output (a ManualAudio, or the dummy device the unit tests run with).
void InitializeGameSound();

// The value of a parameter of the listed "Music" instance; -1 without one.
float MusicParameter(const std::string& parameter);
