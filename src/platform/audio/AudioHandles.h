#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioResult.h"

namespace audio {

class AudioEngine;

// Handles are small values: a default one, or one whose object is gone (or
// whose system was released), is simply invalid, and its calls fail.
class Handle {
 public:
  Handle() = default;
  Handle(std::weak_ptr<AudioEngine> engine, uint32_t id) : engine_(std::move(engine)), id_(id) {}

 protected:
  std::shared_ptr<AudioEngine> Engine() const { return id_ == 0 ? nullptr : engine_.lock(); }
  std::weak_ptr<AudioEngine> engine_;
  uint32_t id_ = 0;
};

// A mixer bus: volume (0 to 2) and mute, nested up to the master.
class Bus : public Handle {
 public:
  using Handle::Handle;
  bool isValid() const;
  Result setVolume(float volume);  // NaN, infinities, negatives and values above 2 are refused
  Result getVolume(float* volume, float* finalVolume = nullptr) const;
  Result setMute(bool mute);
  Result getMute(bool* mute) const;
};

class EventInstance : public Handle {
 public:
  using Handle::Handle;
  bool isValid() const;
  Result start();  // from the beginning; reads Playing at once
  Result stop(StopMode mode);
  Result setPaused(bool paused);
  Result getPaused(bool* paused) const;
  Result release();  // freed once stopped, or at once while paused
  Result getPlaybackState(PlaybackState* state) const;
  // The parameter by its full path or its last path component.
  Result setParameterByName(const std::string& name, float value, bool ignoreSeekSpeed = false);
  Result getParameterByName(const std::string& name, float* value) const;
};

class EventDescription : public Handle {
 public:
  using Handle::Handle;
  bool isValid() const;
  Result isOneshot(bool* oneShot) const;
  Result createInstance(EventInstance* instance) const;
};

class Bank : public Handle {
 public:
  using Handle::Handle;
  bool isValid() const;
  Result unload();  // its buses, events and their instances go with it
};

}  // namespace audio
