/*
 * Declares the engine that owns the audio objects behind plain integer ids and mixes them for one
 * output. The usual order is Initialize, LoadBank, FindEvent, CreateInstance and Start, with
 * Update called regularly to keep a deviceless output moving and clear finished instances. Ids are
 * looked up afresh on each call, so one whose object is gone is reported as invalid instead of
 * reaching freed memory.
 */
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioResult.h"
#include "platform/audio/EventDef.h"
#include "platform/audio/Voice.h"

namespace audio {

// Calls a test can make fail once (see StudioSystem::failNext).
enum class AudioCall { GetEvent, CreateInstance, IsOneshot, Start, SetPaused, Release, SetParameter, Update, Count };

// The state behind every handle: banks, buses, events, instances and the mix.
// Every entry point locks, so the output's thread can mix at any time.
class AudioEngine {
 public:
  AudioEngine() = default;
  ~AudioEngine();
  // The render callback holds this engine's address, so the engine must stay where it was made.
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  Result Initialize();  // opens the output; silent when there is no device
  void Close();
  Result Update();
  void FailNext(AudioCall call, Result result);

  Result LoadBank(const std::string& path, uint32_t* bank);
  Result UnloadBank(uint32_t bank);
  bool BankValid(uint32_t bank);
  Result FindBus(const std::string& path, uint32_t* bus);
  Result FindEvent(const std::string& path, uint32_t* event);

  bool BusValid(uint32_t bus);
  Result SetBusVolume(uint32_t bus, float volume);
  Result GetBusVolume(uint32_t bus, float* volume, float* finalVolume);
  Result SetBusMute(uint32_t bus, bool mute);
  Result GetBusMute(uint32_t bus, bool* mute);

  bool EventValid(uint32_t event);
  Result IsOneshot(uint32_t event, bool* oneShot);
  Result CreateInstance(uint32_t event, uint32_t* instance);

  bool InstanceValid(uint32_t instance);
  Result Start(uint32_t instance);
  Result Stop(uint32_t instance, StopMode mode);
  Result SetPaused(uint32_t instance, bool paused);
  Result GetPaused(uint32_t instance, bool* paused);
  Result Release(uint32_t instance);
  Result GetPlaybackState(uint32_t instance, PlaybackState* state);
  Result SetParameter(uint32_t instance, const std::string& name, float value);
  Result GetParameter(uint32_t instance, const std::string& name, float* value);

  size_t InstanceCount();  // live instances, for tests and leak checks

 private:
  struct BusState {
    // UnloadBank finds the buses to remove by this id.
    uint32_t bankId = 0;
    std::string path, parentPath;
    float volume = 1.0f;
    bool mute = false;
  };
  struct InstanceState {
    std::shared_ptr<const EventDef> event;
    PlaybackState state = PlaybackState::Stopped;
    // Kept apart from state, so pausing and resuming leave the PlaybackState as it was.
    bool paused = false;
    bool released = false;
    // Current values, in the order of the event's parameters.
    std::vector<float> params;
    Voice voice;
  };

  void Render(float* out, int frames);
  float FinalGain(const std::string& busPath) const;
  Result TakeFault(AudioCall call);
  void ReleaseNowIfDone(uint32_t id);
  // Call with mutex_ held. Ids start at 1, leaving 0 to mean no object, and one counter serves all
  // the tables, so ids of different kinds do not overlap.
  uint32_t NextId() { return ++lastId_; }

  // Guards the tables, rate_, lastId_ and faults_. output_ is used outside it, so Initialize,
  // Close and Update must not overlap.
  std::mutex mutex_;
  std::unique_ptr<AudioOutput> output_;
  int rate_ = 0;
  uint32_t lastId_ = 0;
  std::map<uint32_t, std::string> banks_;
  std::map<uint32_t, BusState> buses_;
  std::map<uint32_t, std::shared_ptr<const EventDef>> events_;
  std::map<uint32_t, InstanceState> instances_;
  // Starts out as Result::Ok, which is 0, so no call fails until FailNext arms it.
  std::array<Result, static_cast<size_t>(AudioCall::Count)> faults_{};
};

}  // namespace audio
