/*
 * Supplies tests with silent, hand-clocked audio and with small sound banks made in code.
 * ManualAudio installs an output factory, so it must exist before the sound system opens its
 * output. The two Initialize functions then restart the sound system, either on the staged game
 * content or on a bank file written for the test.
 */
#include "support/AudioFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/SoundSystem.h"

ManualAudio::ManualAudio(int rate, bool capture) : clock_(std::make_shared<audio::ManualClock>()) {
  // The factory keeps this pointer, which is why the destructor uninstalls it. The caller owns the
  // output; last_ only points at the newest one.
  audio::SetOutputFactory([this, rate, capture] {
    auto output = std::make_unique<audio::SilentOutput>(clock_, rate);
    output->capture_ = capture;
    last_ = output.get();
    return output;
  });
}

ManualAudio::~ManualAudio() { audio::SetOutputFactory(nullptr); }

std::vector<float>& ManualAudio::Captured() {
  static std::vector<float> none;
  // Before any output is made, callers get a shared empty vector instead of a null reference.
  return last_ ? last_->captured_ : none;
}

audio::BankSample ToneSample(const std::string& name, int frames, int rate, float amplitude, float hz) {
  audio::BankSample sample;
  sample.name = name;
  sample.rate = rate;
  sample.channels = 1;
  for (int i = 0; i < frames; ++i) {
    // At rate 32000, hz 8000 and amplitude 0.5 the frames run 0, 16384, 0, -16384.
    const double value = amplitude * std::sin(2.0 * 3.14159265358979 * hz * i / rate);
    sample.pcm.push_back(static_cast<int16_t>(std::lround(value * 32767.0)));
  }
  return sample;
}

audio::BankEvent SimpleEvent(const std::string& path, bool oneShot, const std::string& sample, bool loop,
                             const std::string& bus) {
  audio::BankEvent event;
  event.path = path;
  event.oneShot = oneShot;
  event.busPath = bus;
  audio::BankClip clip;
  clip.sample = sample;
  clip.loop = loop;
  event.clips.push_back(clip);
  return event;
}

void InitializeGameSound() {
  SoundSystem::DestroyInstance();
  const std::string build = std::string(QUILM_RUN_DIR) + "/Assets/Sound/Quilm/Build/";
  SoundSystem::GetInstance()->InitializeFrom(build + "GUIDs.txt", build + "Desktop/");
}

void InitializeSoundWithBuses(const std::string& folder, int buses) {
  SoundSystem::DestroyInstance();
  audio::BankData bank;
  std::ofstream guids(folder + "/GUIDs.txt");
  for (int i = 0; i < buses; ++i) {
    const std::string path = i == 0 ? "bus:/" : "bus:/Bus" + std::to_string(i);
    // Three buses give bus:/, bus:/Bus1 and bus:/Bus2, the last two both directly under the root.
    bank.buses.push_back({path, i == 0 ? "" : "bus:/", 1.0f});
    guids << "{00000000-0000-0000-0000-000000000000} " << path << "\n";
  }
  // Closing flushes the list to disk before InitializeFrom is given its path below.
  guids.close();
  std::filesystem::create_directories(folder + "/Banks");
  audio::WriteBankFile(folder + "/Banks/Master.bank", bank);
  SoundSystem::GetInstance()->InitializeFrom(folder + "/GUIDs.txt", folder + "/Banks");
}

float MusicParameter(const std::string& parameter) {
  // Stays -1 when no Music instance is listed; with several, a later successful read replaces an
  // earlier one.
  float value = -1.0f;
  for (const ActiveSound& s : SoundSystem::GetInstance()->activeSounds_)
    if (s.name_ == "Music") s.instance_.getParameterByName("parameter:/" + parameter, &value);
  return value;
}
