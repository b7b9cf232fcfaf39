// Sound figures: how long the game's banks take to load and what mixing costs.
// Run from the staged run-time tree (build/run).
#include <chrono>
#include <cstdio>
#include <memory>

#include "core/SoundSystem.h"
#include "platform/audio/AudioOutput.h"

namespace {

// Loads the sound banks, then mixes 20 simulated seconds as fast as the machine allows, timing
// each part. A hand-advanced clock drives a silent output, so no real time is waited for.
double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main() {
  auto clock = std::make_shared<audio::ManualClock>();
  // Set before Initialize so the silent output is there to be used; the lambda's copy shares
  // ownership of the clock.
  audio::SetOutputFactory([clock] { return std::make_unique<audio::SilentOutput>(clock, 48000); });
  SoundSystem* sound = SoundSystem::GetInstance();
  const double start = Now();
  sound->Initialize();
  std::printf("bank load: %.1f ms for %zu banks\n", (Now() - start) * 1000.0, sound->banks_.size());

  sound->startLoop("Music");
  sound->startLoop("Forest");
  sound->startLoop("Footsteps");
  sound->startLoop("BasmuSteps");
  sound->startLoop("BaccuFlight");
  const double seconds = 20.0;
  const double mixStart = Now();
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    if (frame % 20 == 0) sound->playOneShot("SwordHit");
    if (frame % 30 == 0) sound->playOneShot("DashBase");
    // The clock moves first, giving Draw a new 1/60 s, or 800 sample frames at 48 kHz.
    clock->Advance(1.0 / 60.0);
    sound->Draw();
  }
  const double mixTime = Now() - mixStart;
  // For example, 0.1 s spent mixing gives 5 ms per second, or 0.5%.
  std::printf("mix: %.2f ms per second of 48 kHz stereo (5 loops, about 3 one-shots), %.2f%% of one core\n",
              mixTime * 1000.0 / seconds, mixTime / seconds * 100.0);
  SoundSystem::DestroyInstance();
  return 0;
}
