/*
 * Chooses the output the engine plays through, and renders in step with a clock when there is no
 * device. Open fixes the starting time, and each Pump then renders the frames that have come due.
 */
#include "platform/audio/AudioOutput.h"

#include <algorithm>
#include <chrono>

#include "platform/audio/SdlAudioOutput.h"

namespace audio {

namespace {

constexpr int kChunkFrames = 1024;
constexpr int kSilentRate = 32000;

// A local static is built on first use, so a factory can be installed even during static
// initialisation.
OutputFactory& InstalledFactory() {
  static OutputFactory factory;
  return factory;
}

}  // namespace

double SteadyClock::Seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

SilentOutput::SilentOutput(std::shared_ptr<AudioClock> clock, int rate) : clock_(std::move(clock)), rate_(rate) {}

// The preferred rate is ignored; callers must ask Rate().
bool SilentOutput::Open(int, RenderFn render) {
  render_ = std::move(render);
  start_ = clock_->Seconds();
  framesDone_ = 0;
  return true;
}

void SilentOutput::Pump() {
  if (!render_) return;
  // Counting from the start, not from the last call, keeps rounding from adding up. At 32000,
  // 0.0625 s makes 2000 frames, rendered as 1024 and 976.
  const auto due = static_cast<int64_t>((clock_->Seconds() - start_) * rate_);
  std::vector<float> chunk(kChunkFrames * 2);
  while (framesDone_ < due) {
    const int frames = static_cast<int>(std::min<int64_t>(kChunkFrames, due - framesDone_));
    // The chunk is reused, and the engine's Render does not clear it.
    std::fill(chunk.begin(), chunk.end(), 0.0f);
    render_(chunk.data(), frames);
    if (capture_) captured_.insert(captured_.end(), chunk.begin(), chunk.begin() + frames * 2);
    framesDone_ += frames;
  }
}

void SetOutputFactory(OutputFactory factory) { InstalledFactory() = std::move(factory); }

std::unique_ptr<AudioOutput> CreateOutput() {
  if (InstalledFactory()) return InstalledFactory()();
  return std::make_unique<SdlAudioOutput>();
}

std::unique_ptr<AudioOutput> CreateSilentOutput() {
  return std::make_unique<SilentOutput>(std::make_shared<SteadyClock>(), kSilentRate);
}

}  // namespace audio
