/*
 * Mixes one event instance block by block. Start sets up the clips, then each Mix call works out
 * target gains from the current parameters, lets MixClip add every playing clip to a scratch
 * buffer, and applies modifiers, stop fade and bus gain to the sum. Gains move in small steps per
 * frame to avoid clicks. Parameter values must be ordered like the definition's parameter list.
 */
#include "platform/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace audio {

namespace {

constexpr float kModifierRampSeconds = 0.25f;

bool Holds(const ClipDef& clip, const std::vector<float>& params) {
  for (const ConditionDef& c : clip.conditions) {
    const float value = params[static_cast<size_t>(c.parameter)];
    if (value < c.min || value > c.max) return false;
  }
  return true;
}

// Stops at the target instead of overshooting: from 0.9 towards 1 with a step of 0.25 gives 1.
float MoveTowards(float value, float target, float step) {
  if (value < target) return std::min(target, value + step);
  return std::max(target, value - step);
}

}  // namespace

// def_ is declared before clips_, so it is already set when its clips are counted.
Voice::Voice(std::shared_ptr<const EventDef> def) : def_(std::move(def)), clips_(def_->clips.size()) {}

void Voice::Start(const std::vector<float>& params) {
  fade_ = 1.0f;
  fadeStep_ = 0.0f;
  for (size_t i = 0; i < clips_.size(); ++i) {
    const ClipDef& clip = def_->clips[i];
    ClipState& state = clips_[i];
    state = ClipState{};
    if (Holds(clip, params)) {
      state.playing = true;
      state.gain = TargetGain(clip, params);
    } else if (!clip.loop) {
      state.finished = true;  // a one-off clip only plays if it holds at the start
    }
  }
}

void Voice::FadeOut(int rate) {
  if (def_->fadeOut <= 0.0f) {
    fade_ = 0.0f;
    // The step must be above zero even for an immediate stop, because Stopping and Ended recognise
    // a stop by it.
    fadeStep_ = 1.0f;
    return;
  }
  // The loss per frame: 0.3 seconds at 48000 Hz take 14400 frames.
  fadeStep_ = 1.0f / (def_->fadeOut * static_cast<float>(rate));
}

float Voice::TargetGain(const ClipDef& clip, const std::vector<float>& params) const {
  if (!Holds(clip, params)) return 0.0f;
  float gain = clip.gain;
  if (clip.curveParameter >= 0) {
    const float x = params[static_cast<size_t>(clip.curveParameter)];
    // With x0 = 0, g0 = 1, x1 = 10 and g1 = 0.5, a parameter of 4 gives t = 0.4 and a factor of
    // 0.8. Equal ends would divide by zero, so they select g1.
    float t = clip.x1 == clip.x0 ? 1.0f : (x - clip.x0) / (clip.x1 - clip.x0);
    // clamp lets a NaN through, so it is replaced first and yields g0.
    t = std::clamp(std::isnan(t) ? 0.0f : t, 0.0f, 1.0f);
    gain *= clip.g0 + (clip.g1 - clip.g0) * t;
  }
  return gain;
}

// Active modifiers combine: gains of 0.5 and 0.8 give 0.4, and of cutoffs at 2000 and 800 Hz the
// lower one wins.
void Voice::ApplyModifiers(const std::vector<float>& params, float& gain, float& lowpassHz) const {
  gain = 1.0f;
  lowpassHz = 0.0f;
  for (const ModifierDef& m : def_->modifiers) {
    const float value = params[static_cast<size_t>(m.parameter)];
    if (value < m.min || value > m.max) continue;
    gain *= m.gain;
    if (m.lowpassHz > 0.0f) lowpassHz = lowpassHz > 0.0f ? std::min(lowpassHz, m.lowpassHz) : m.lowpassHz;
  }
}

void Voice::MixClip(size_t index, int frames, int rate, float target, float gainStep) {
  const ClipDef& clip = def_->clips[index];
  ClipState& state = clips_[index];
  const SampleData& sample = *clip.sample;
  // An empty sample has no frame to read. A one-off clip counts as finished, so it cannot keep the
  // voice alive.
  if (sample.frames == 0) {
    state.playing = false;
    state.finished = !clip.loop;
    return;
  }
  // Source frames per output frame, which resamples on the fly: a 32000 Hz sample on a 48000 Hz
  // output advances by two thirds.
  const double step = static_cast<double>(sample.rate) / rate;
  const auto length = static_cast<double>(sample.frames);
  const int channels = sample.channels;
  for (int i = 0; i < frames; ++i) {
    state.gain = MoveTowards(state.gain, target, gainStep);
    const auto index0 = static_cast<size_t>(state.position);
    const float frac = static_cast<float>(state.position - static_cast<double>(index0));
    size_t index1 = index0 + 1;
    // The last frame blends into the first when looping, and into itself otherwise, so the read
    // stays within the data.
    if (index1 >= sample.frames) index1 = clip.loop ? 0 : index0;
    const float* a = &sample.data[index0 * channels];
    const float* b = &sample.data[index1 * channels];
    const float left = a[0] + (b[0] - a[0]) * frac;
    const float right = channels == 2 ? a[1] + (b[1] - a[1]) * frac : left;
    scratch_[2 * i] += left * state.gain;
    scratch_[2 * i + 1] += right * state.gain;
    state.position += step;
    if (state.position >= length) {
      if (!clip.loop) {
        state.playing = false;
        state.finished = true;
        return;
      }
      // Subtracting keeps the fraction past the end, which a reset to 0 would lose at each turn.
      state.position -= length;
    }
  }
  // A loop that was faded out by its conditions rests until they hold again.
  if (clip.loop && target == 0.0f && state.gain == 0.0f) state.playing = false;
}

bool Voice::Mix(float* out, int frames, int rate, const std::vector<float>& params, float busGain) {
  scratch_.assign(static_cast<size_t>(frames) * 2, 0.0f);
  // The step covers a gain change of 1 in the crossfade time, so a clip with gain 0.5 arrives in
  // half of it.
  const float gainStep = def_->crossfade > 0.0f ? 1.0f / (def_->crossfade * static_cast<float>(rate)) : 1.0f;
  for (size_t i = 0; i < clips_.size(); ++i) {
    const ClipDef& clip = def_->clips[i];
    ClipState& state = clips_[i];
    const float target = TargetGain(clip, params);
    // A loop still fading out counts as playing, so it skips this and rises again from where it
    // is.
    if (!state.playing && clip.loop && target > 0.0f) {
      state.playing = true;  // its conditions came back: the loop starts over, fading in
      state.position = 0.0;
      state.gain = 0.0f;
    }
    if (state.playing) MixClip(i, frames, rate, target, gainStep);
  }
  float modTarget = 1.0f, lowpassHz = 0.0f;
  ApplyModifiers(params, modTarget, lowpassHz);
  // Coefficient of a one-pole low-pass; 1000 Hz at 48000 Hz gives about 0.12. It keeps its last
  // value when no modifier asks for a filter, so the filtered share can fade out at the same
  // cutoff.
  if (lowpassHz > 0.0f) lowpassA_ = 1.0f - std::exp(-6.2831853f * lowpassHz / static_cast<float>(rate));
  const float wetTarget = lowpassHz > 0.0f ? 1.0f : 0.0f;
  const float modStep = 1.0f / (kModifierRampSeconds * static_cast<float>(rate));
  // The first block has no earlier gain to ramp from and starts directly at the given one.
  const float busFrom = busGain_ < 0.0f ? busGain : busGain_;
  for (int i = 0; i < frames; ++i) {
    modGain_ = MoveTowards(modGain_, modTarget, modStep);
    wet_ = MoveTowards(wet_, wetTarget, modStep);
    fade_ = std::max(0.0f, fade_ - fadeStep_);
    // i + 1 makes the last frame land on busGain, where the next block continues.
    const float bus = busFrom + (busGain - busFrom) * (static_cast<float>(i + 1) / frames);
    float left = scratch_[2 * i], right = scratch_[2 * i + 1];
    // The filter runs even while its share is zero, so it already follows the signal when it is
    // blended in.
    filterL_ += lowpassA_ * (left - filterL_);
    filterR_ += lowpassA_ * (right - filterR_);
    left += (filterL_ - left) * wet_;
    right += (filterR_ - right) * wet_;
    const float gain = modGain_ * fade_ * bus;
    out[2 * i] += left * gain;
    out[2 * i + 1] += right * gain;
  }
  busGain_ = busGain;
  return !Ended();
}

// A looping event ends only through a stop, even while all its loops rest. Without loops, all
// clips must be finished, which is also true of an event that has none.
bool Voice::Ended() const {
  if (fadeStep_ > 0.0f && fade_ <= 0.0f) return true;
  if (def_->loops) return false;
  return std::all_of(clips_.begin(), clips_.end(), [](const ClipState& c) { return c.finished; });
}

}  // namespace audio
