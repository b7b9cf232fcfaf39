/*
 * Opens a stereo float device and lets SDL's audio thread fetch each block through the render
 * function given to Open.
 */
#include "platform/audio/SdlAudioOutput.h"

#include <algorithm>

namespace audio {

SdlAudioOutput::~SdlAudioOutput() {
  // Zero means that Open was not called or failed, and a failed Open has already undone its own
  // subsystem start.
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Open(int preferredRate, RenderFn render) {
  // Set before the device exists, because the callback uses it from another thread.
  render_ = std::move(render);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = preferredRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioOutput::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Only the frequency may differ from the request, so Callback can count on stereo floats.
  rate_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int bytes) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  auto* samples = reinterpret_cast<float*>(stream);
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  // Cleared first, so a render function may add its voices to the block.
  std::fill(samples, samples + frames * 2, 0.0f);
  output->render_(samples, frames);
}

}  // namespace audio
