#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "core/SoundSystem.h"
#include "support/AudioFixture.h"
#include "support/TempDir.h"

namespace {

// The real output path: SDL's audio device, here its driver that writes the
// mix to a file, playing the game's own music loop for a second.
TEST(SdlAudioOutput, TheGamesMusicReachesTheDevice) {
  TempDir dir;
  const std::string file = dir.path() + "/out.raw";
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string driver = before ? before : "";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  InitializeGameSound();
  SoundSystem::GetInstance()->startLoop("Music");
  for (int frame = 0; frame < 60; ++frame) {
    SoundSystem::GetInstance()->Draw();
    SDL_Delay(16);
  }
  SoundSystem::DestroyInstance();
  if (before) setenv("SDL_AUDIODRIVER", driver.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");

  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  for (float v; in.read(reinterpret_cast<char*>(&v), sizeof v);) samples.push_back(v);
  ASSERT_GT(samples.size(), 48000u / 4) << "at least a quarter second was written";
  double sum = 0.0;
  for (float v : samples) sum += static_cast<double>(v) * v;
  EXPECT_GT(std::sqrt(sum / samples.size()), 0.01);
}

}  // namespace
