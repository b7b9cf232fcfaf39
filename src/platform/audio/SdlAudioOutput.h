#pragma once
#include <SDL2/SDL.h>

#include "platform/audio/AudioOutput.h"

namespace audio {

// The sound card through SDL's audio device; its thread pulls the mix.
class SdlAudioOutput : public AudioOutput {
 public:
  SdlAudioOutput() = default;
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool Open(int preferredRate, RenderFn render) override;
  int Rate() const override { return rate_; }

 private:
  static void Callback(void* self, Uint8* stream, int bytes);
  RenderFn render_;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
};

}  // namespace audio
