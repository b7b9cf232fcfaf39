/*
 * Turns short sound names into studio events and keeps track of the instances it has started.
 * InitializeFrom reads the GUID list, opens the studio, loads the banks and then looks up the
 * buses. The play, loop and parameter calls go from a name through eventPaths_ to a full path, and
 * from there to an event or to an instance in activeSounds_. Instances stay listed until stopLoop,
 * ReleaseAll or Draw removes them; Draw also runs the studio's update, so it has to be called
 * regularly.
 */
#include "core/SoundSystem.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "core/EngineException.h"
#include "core/FatalError.h"
#include "platform/FileSystem.h"

SoundSystem* SoundSystem::instance_ = nullptr;

namespace {

constexpr const char* kGuidsPath = "Assets/Sound/Quilm/Build/GUIDs.txt";
constexpr const char* kBankFolder = "Assets/Sound/Quilm/Build/Desktop/";
constexpr size_t kGuidPrefix = 39;  // "{GUID}" and one space
constexpr std::string_view kBankPrefix = "bank:/";
constexpr const char* kBankExtension = ".bank";

// Turns a failed studio result into an exception; the code tells which step failed.
void Check(audio::Result result, int code) {
  if (result != audio::Result::Ok) throw EngineException(code, audio::ErrorString(result));
}

}  // namespace

SoundSystem* SoundSystem::GetInstance() {
  if (!instance_) instance_ = new SoundSystem();
  return instance_;
}

void SoundSystem::DestroyInstance() {
  if (!instance_) return;
  instance_->ReleaseAll();
  delete instance_;
  instance_ = nullptr;
}

// Instances, banks and buses go before the studio they came from. core_ was obtained from studio_,
// so it is only forgotten. The null studio_ makes a later Draw return early and FindEvent throw.
void SoundSystem::ReleaseAll() {
  for (ActiveSound& sound : activeSounds_) sound.instance_.release();
  activeSounds_.clear();
  for (auto& [position, entry] : banks_) entry.bank_.unload();
  banks_.clear();
  buses_.clear();
  if (studio_) studio_->release();
  studio_ = nullptr;
  core_ = nullptr;
}

// Returns the bus paths in file order and fills two members on the way: eventPaths_ with short
// names and listedBanks_ with bank names. listedBanks_ starts afresh, while eventPaths_ keeps what
// an earlier call stored.
std::vector<std::string> SoundSystem::ParseGUIDs(const std::string& path) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) throw EngineException(17, "ParseGUIDs: failed to open GUIDs.txt!").About(path);
  listedBanks_.clear();
  std::vector<std::string> busPaths;
  for (const std::string& line : lines) {
    const std::string fullPath = line.size() > kGuidPrefix ? line.substr(kGuidPrefix) : "";
    if (fullPath.empty()) continue;  // a line with no path names nothing
    const size_t slash = fullPath.rfind('/');
    // The short name is what follows the last slash: "event:/Music/Theme" is stored under "Theme".
    const std::string shortName = slash == std::string::npos ? fullPath : fullPath.substr(slash + 1);
    // The first letters sort the paths: "bu" of a bus goes to busPaths, "ba" of a bank to
    // listedBanks_, and a path not starting with b to eventPaths_. Events and parameters therefore
    // share one table of short names.
    if (fullPath[0] != 'b') {
      eventPaths_.emplace(shortName, fullPath);  // the first line with a name wins
    } else if (fullPath.size() < 2 || fullPath[1] != 'a') {
      busPaths.push_back(fullPath);
    } else if (fullPath.starts_with(kBankPrefix) && fullPath.size() > kBankPrefix.size()) {
      listedBanks_.push_back(fullPath.substr(kBankPrefix.size()));
    }
  }
  return busPaths;
}

void SoundSystem::Initialize() { InitializeFrom(kGuidsPath, kBankFolder); }

void SoundSystem::InitializeFrom(const std::string& guidsPath, const std::string& bankFolder) {
  guidsPath_ = guidsPath;
  bankFolder_ = bankFolder;
  const std::vector<std::string> busPaths = ParseGUIDs(guidsPath);
  audio::StudioSystem::create(&studio_, audio::kHeaderVersion);
  studio_->getCoreSystem(&core_);
  // Comes before initialize, because FMOD accepts the output format only until the system is
  // initialised.
  core_->setSoftwareFormat(0, audio::SpeakerMode::Stereo, 0);
  studio_->initialize(1024, audio::STUDIO_INIT_NORMAL, audio::INIT_NORMAL, nullptr);
  if (!std::filesystem::is_directory(bankFolder)) {
    throw FatalError("Initialize: the bank folder " + bankFolder + " does not exist", bankFolder);
  }
  int position = 0;
  for (const std::string& file : ListRegularFiles(bankFolder)) {
    audio::Bank bank;
    studio_->loadBankFile(file, audio::LOAD_BANK_NORMAL, &bank);
    if (!bank.isValid()) {
      throw EngineException(19, "Initialize: FMOD bank did not load correctly. Bank: \"" + file + "\"").About(file);
    }
    banks_[position++] = BankEntry{bank, file};
  }
  SayMissingBanks();
  // Buses come from the banks, so this follows their loading. The key is the bus's place in the
  // GUID list, and one that is not found leaves a gap: if the second of three fails, keys 0 and 2
  // exist and GetBus(1) gives null.
  for (size_t i = 0; i < busPaths.size(); ++i) {
    audio::Bus bus;
    if (studio_->getBus(busPaths[i], &bus) == audio::Result::Ok) buses_[static_cast<int>(i)] = bus;
  }
}

// A bank the list names but the folder lacks leaves its events silent: said
// once, here, by the file a reinstall brings back.
void SoundSystem::SayMissingBanks() {
  missingBanks_.clear();
  for (const std::string& name : listedBanks_) {
    // The extension is appended, not replaced, so a name with a dot stays whole: "A.strings"
    // becomes "A.strings.bank". Both sides of the comparison are normalised, so different
    // spellings of one path still match.
    const std::string file = (std::filesystem::path(bankFolder_) / (name + kBankExtension)).lexically_normal().string();
    const bool loaded = std::any_of(banks_.begin(), banks_.end(), [&](const auto& entry) {
      return std::filesystem::path(entry.second.path_).lexically_normal() == file;
    });
    if (loaded) continue;
    missingBanks_.push_back(file);
    std::cerr << "Initialize: the sound bank file " << file << " is missing (" << guidsPath_
              << " lists bank:/" << name << "); its sounds stay silent." << std::endl;
  }
}

audio::Bus* SoundSystem::GetBus(int position) {
  auto it = buses_.find(position);
  return it == buses_.end() ? nullptr : &it->second;
}

// Throws code 18 for an unknown name; operation and what only word the message. The result refers
// into eventPaths_, not to a copy.
const std::string& SoundSystem::FullPath(const std::string& name, const char* operation, const char* what) {
  auto it = eventPaths_.find(name);
  if (it == eventPaths_.end()) {
    throw EngineException(18, std::string(operation) + ": could not to find path to FMOD " + what + "! Name: \"" +
                                  name + "\", not in " + guidsPath_);
  }
  return it->second;
}

// The first match wins. The pointer leads into activeSounds_, so use it before the list changes.
ActiveSound* SoundSystem::FindByPath(const std::string& path) {
  for (ActiveSound& sound : activeSounds_) {
    if (sound.path_ == path) return &sound;
  }
  return nullptr;
}

// True means the description is filled in; false means the event is to be passed over, and the
// callers then return without listing anything. Other failures throw.
bool SoundSystem::FindEvent(const std::string& path, audio::EventDescription& description) {
  if (!studio_) throw EngineException(4, audio::ErrorString(audio::Result::NotInitialized));
  const audio::Result result = studio_->getEvent(path, &description);
  // With a listed bank missing (said at start-up) an event in none of the
  // others is taken to be one of its own: silent, and not said again.
  if (result == audio::Result::EventNotFound && !missingBanks_.empty()) return false;
  if (result == audio::Result::EventNotFound) {
    throw EngineException(4, std::string(audio::ErrorString(result)) + " Event: \"" + path + "\", in no bank of " +
                                 bankFolder_);
  }
  Check(result, 4);
  return true;
}

void SoundSystem::playOneShot(const std::string& name) { PlayThrough(name, true); }

void SoundSystem::playOnce(const std::string& name) { PlayThrough(name, false); }

// Every call creates its own instance, so the same sound can overlap itself. With mustBeOneShot
// false an event that is not one-shot is accepted too, and it stays listed until it stops.
void SoundSystem::PlayThrough(const std::string& name, bool mustBeOneShot) {
  const std::string path = FullPath(name, "playOneShot");
  audio::EventDescription description;
  if (!FindEvent(path, description)) return;
  bool oneShot = false;
  Check(description.isOneshot(&oneShot), 9);
  if (!oneShot && mustBeOneShot) throw EngineException(6, "Event type should have been one-shot!");
  audio::EventInstance instance;
  Check(description.createInstance(&instance), 5);
  if (const audio::Result result = instance.start(); result != audio::Result::Ok) {
    instance.release();  // never listed, so nothing else would free it
    Check(result, 13);
  }
  activeSounds_.push_back(ActiveSound{instance, path, name});
}

void SoundSystem::startLoop(const std::string& name) {
  const std::string path = FullPath(name, "startLoop");
  // A listed instance of this path is resumed instead of a second one being created, so repeated
  // calls do not stack the loop.
  if (ActiveSound* listed = FindByPath(path)) {
    Check(listed->instance_.setPaused(false), 13);
    return;
  }
  audio::EventDescription description;
  if (!FindEvent(path, description)) return;
  bool oneShot = false;
  Check(description.isOneshot(&oneShot), 9);
  if (oneShot) throw EngineException(6, "Event type should not have been one-shot!");
  audio::EventInstance instance;
  Check(description.createInstance(&instance), 5);
  // Listed before it starts, so that if start throws, the instance is still in the list for Draw
  // or ReleaseAll to release.
  activeSounds_.push_back(ActiveSound{instance, path, name});
  Check(instance.start(), 13);
}

void SoundSystem::stopLoop(const std::string& name) {
  const std::string& path = FullPath(name, "stopLoop");
  for (auto it = activeSounds_.begin(); it != activeSounds_.end(); ++it) {
    if (it->path_ != path) continue;
    // A failed pause or release throws before the erase, so the entry stays listed. Once it is
    // erased, the next startLoop creates a new instance instead of resuming this one.
    Check(it->instance_.setPaused(true), 14);
    Check(it->instance_.release(), 15);
    activeSounds_.erase(it);
    return;
  }
}

// Both names must be in eventPaths_, or code 18 is thrown even when the event is not playing. A
// known event without a listed instance is left alone.
void SoundSystem::setParam(const std::string& event, const std::string& parameter, float value) {
  const std::string& eventPath = FullPath(event, "setParam");
  const std::string& parameterPath = FullPath(parameter, "setParam", "param");
  ActiveSound* listed = FindByPath(eventPath);
  if (!listed) return;
  Check(listed->instance_.setParameterByName(parameterPath, value, false), 10);
}

// Compares the short name directly, so an unknown name does nothing instead of throwing. Only the
// first match is stopped, and it stays listed until Draw sees that it has stopped, which leaves a
// fade-out time to finish.
void SoundSystem::stopSound(const std::string& name, bool allowFadeOut) {
  for (ActiveSound& sound : activeSounds_) {
    if (sound.name_ != name) continue;
    sound.instance_.stop(allowFadeOut ? audio::StopMode::AllowFadeOut : audio::StopMode::Immediate);
    return;
  }
}

void SoundSystem::Draw() {
  if (!studio_) return;
  Check(studio_->update(), 8);
  for (auto it = activeSounds_.begin(); it != activeSounds_.end();) {
    // An invalid handle has nothing left to release, so its entry is just dropped.
    if (!it->instance_.isValid()) {
      it = activeSounds_.erase(it);
      continue;
    }
    // Starts as Stopped, so if the query fails without setting it, the instance is released rather
    // than kept forever.
    audio::PlaybackState state = audio::PlaybackState::Stopped;
    it->instance_.getPlaybackState(&state);
    if (state != audio::PlaybackState::Stopped) {
      ++it;
      continue;
    }
    Check(it->instance_.release(), 15);  // on failure it stays listed and the walk ends
    it = activeSounds_.erase(it);
  }
}
