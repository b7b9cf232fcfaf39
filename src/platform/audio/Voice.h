#pragma once
#include <memory>
#include <vector>

#include "platform/audio/EventDef.h"

namespace audio {

// The sound of one event instance: its clips' play positions and gains, the
// fade of a stop, and the filter its modifiers switch on.
class Voice {
 public:
  explicit Voice(std::shared_ptr<const EventDef> def);

  // Back to the beginning; clips whose conditions hold start at full gain.
  void Start(const std::vector<float>& params);
  void FadeOut(int rate);  // a stop that lets the sound die away
  bool Stopping() const { return fadeStep_ > 0.0f; }

  // Adds `frames` stereo frames to out, scaled by busGain (ramped from the
  // previous block's). False once the sound has ended.
  bool Mix(float* out, int frames, int rate, const std::vector<float>& params, float busGain);

 private:
  struct ClipState {
    bool playing = false;
    bool finished = false;
    double position = 0.0;
    float gain = 0.0f;
  };

  float TargetGain(const ClipDef& clip, const std::vector<float>& params) const;
  void MixClip(size_t index, int frames, int rate, float target, float gainStep);
  void ApplyModifiers(const std::vector<float>& params, float& gain, float& lowpassHz) const;
  bool Ended() const;

  std::shared_ptr<const EventDef> def_;
  std::vector<ClipState> clips_;
  std::vector<float> scratch_;
  float fade_ = 1.0f;
  float fadeStep_ = 0.0f;
  float busGain_ = -1.0f;  // below 0: no block mixed yet
  float modGain_ = 1.0f;
  float wet_ = 0.0f;  // share of the low-passed signal
  float lowpassA_ = 1.0f;
  float filterL_ = 0.0f, filterR_ = 0.0f;
};

}  // namespace audio
