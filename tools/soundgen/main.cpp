// Generates the game's sound banks and their GUID list into a run-time tree:
//   soundgen RUN_DIR
// Deterministic: every sound comes from a fixed seed.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "Catalogue.h"

namespace fs = std::filesystem;

namespace {

// Clamps before scaling, so a sample beyond full scale flattens at 32767 or -32767 where the cast
// would otherwise overflow.
std::vector<int16_t> ToPcm(const synth::Buffer& buffer) {
  std::vector<int16_t> pcm(buffer.size());
  for (size_t i = 0; i < buffer.size(); ++i) {
    const float v = std::clamp(buffer[i], -1.0f, 1.0f);
    pcm[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
  }
  return pcm;
}

// Runs every sample recipe, spread over the machine's cores.
void MakeSamples(std::vector<catalogue::BankPlan>& banks) {
  struct Work {
    catalogue::SampleJob* job;
    audio::BankSample* out;
  };
  std::vector<Work> work;
  for (catalogue::BankPlan& bank : banks) {
    // Sized before the addresses below are taken, because growing the vector later would leave the
    // work list with dangling pointers.
    bank.data.samples.resize(bank.samples.size());
    for (size_t i = 0; i < bank.samples.size(); ++i) work.push_back({&bank.samples[i], &bank.data.samples[i]});
  }
  std::atomic<size_t> next{0};
  auto worker = [&] {
    // fetch_add hands each index to one worker, so each output slot has a single writer and needs
    // no lock. Recipes run at the same time and must not share changing state.
    for (size_t i; (i = next.fetch_add(1)) < work.size();) {
      audio::BankSample& sample = *work[i].out;
      sample.name = work[i].job->name;
      sample.rate = synth::kRate;
      sample.channels = 1;
      sample.pcm = ToPcm(work[i].job->make());
    }
  };
  // hardware_concurrency() may return 0 when the count is unknown, hence the lower bound of one
  // thread.
  const unsigned count = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
  // The workers use work and next by reference, so they must finish before this function returns.
  for (std::thread& thread : threads) thread.join();
}

bool WriteText(const fs::path& path, const std::string& text) {
  // Written beside the target and then renamed over it, so a failed write does not leave a
  // half-written file under the final name.
  const fs::path temporary = path.string() + ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file) return false;
  }
  fs::rename(temporary, path);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: soundgen RUN_DIR" << std::endl;
    return 2;
  }
  const fs::path build = fs::path(argv[1]) / "Assets/Sound/Quilm/Build";
  const fs::path desktop = build / "Desktop";
  fs::create_directories(desktop);
  std::vector<catalogue::BankPlan> banks = catalogue::Plan();
  // Samples are made before the folder is emptied, and EncodeBank() below needs their PCM data.
  MakeSamples(banks);
  // The game loads every file of the bank folder, so nothing else may stay there.
  for (const fs::directory_entry& entry : fs::directory_iterator(desktop)) fs::remove_all(entry.path());
  for (const catalogue::BankPlan& bank : banks) {
    if (!WriteText(desktop / bank.fileName, audio::EncodeBank(bank.data))) {
      std::cerr << "soundgen: cannot write " << (desktop / bank.fileName) << std::endl;
      return 1;
    }
  }
  // Goes into the parent folder, which keeps the bank folder to banks alone.
  if (!WriteText(build / "GUIDs.txt", catalogue::GuidList(banks))) {
    std::cerr << "soundgen: cannot write " << (build / "GUIDs.txt") << std::endl;
    return 1;
  }
  return 0;
}
