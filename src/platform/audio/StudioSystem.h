#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioHandles.h"
#include "platform/audio/AudioResult.h"

namespace audio {

// The low-level half of the studio system; only the output format is set here.
class CoreSystem {
 public:
  Result setSoftwareFormat(int sampleRate, SpeakerMode mode, int rawSpeakers);
};

// The sound system the game talks to: banks, buses, events, the per-frame update.
class StudioSystem {
 public:
  static Result create(StudioSystem** system, unsigned headerVersion = kHeaderVersion);
  Result getCoreSystem(CoreSystem** core);
  // Opens the sound output; without a device it plays silently and still succeeds.
  Result initialize(int maxChannels, unsigned studioFlags, unsigned flags, void* extraDriverData);
  Result loadBankFile(const std::string& path, unsigned flags, Bank* bank);  // invalid bank on failure
  Result getBus(const std::string& path, Bus* bus);
  Result getEvent(const std::string& path, EventDescription* event);
  Result update();   // advances silent time, frees released instances that have stopped
  Result release();  // closes everything and deletes this system

  void failNext(AudioCall call, Result result);  // tests: the next such call returns result
  size_t instanceCount();                        // tests: live instances

 private:
  StudioSystem();
  ~StudioSystem();
  std::shared_ptr<AudioEngine> engine_;
  CoreSystem core_;
};

}  // namespace audio
