#include "app/Settings.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>

#include "core/InputSystem.h"
#include "core/SoundSystem.h"
#include "core/TutorialProgress.h"
#include "core/WindowedSize.h"
#include "graphics/GraphicsClient.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"

namespace {

bool toldUnsaved = false;  // a failed save is said once

constexpr int kMasterBus = 0;
constexpr int kMusicBus = 2;
constexpr int kSfxBus = 4;
constexpr int kSecondSfxBus = 10;
const char* const kControlKeys[] = {"Up", "Left", "Down", "Right", "Dash", "Shoot", "Pause"};

// The longest leading number, as the standard string-to-number conversions
// read it; false when there is none or it is out of range.
bool ReadFloat(const std::string& text, float& value) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  const float read = std::strtof(begin, &end);
  if (end == begin || errno == ERANGE) return false;
  value = read;
  return true;
}

// A volume the mixer takes: finite, from 0 to 2.
bool IsVolume(float volume) { return volume >= 0.0f && volume <= 2.0f; }

// A code the keyboard state has a slot for; any other gives the action its default.
bool IsKeyCode(int code) { return code > 0 && code < 256; }

bool ReadInt(const std::string& text, int& value) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  const long read = std::strtol(begin, &end, 10);
  if (end == begin || errno == ERANGE || read < INT_MIN || read > INT_MAX) return false;
  value = static_cast<int>(read);
  return true;
}

// A bus the game cannot find (a damaged GUIDs.txt) keeps the volume the file
// gave it, so the next save writes back what the player had, never a default.
void SetBusVolume(int position, float volume) {
  SoundSystem* sound = SoundSystem::GetInstance();
  if (audio::Bus* bus = sound->GetBus(position)) {
    bus->setVolume(volume);
  } else {
    sound->unfoundBusVolumes_[position] = volume;
  }
}

float BusVolume(int position) {
  SoundSystem* sound = SoundSystem::GetInstance();
  float volume = 1.0f;
  if (audio::Bus* bus = sound->GetBus(position)) {
    bus->getVolume(&volume);
  } else if (const auto kept = sound->unfoundBusVolumes_.find(position); kept != sound->unfoundBusVolumes_.end()) {
    volume = kept->second;
  }
  return volume;
}

// A setting line split at its first "=": the key, and the value after it.
void Split(const std::string& line, std::string& key, std::string& value) {
  const size_t equals = line.find('=');
  key = line.substr(0, equals);
  value = equals == std::string::npos ? "" : line.substr(equals + 1);
}

void ApplyAudioLine(const std::string& line) {
  std::string key, value;
  Split(line, key, value);
  float volume = 0.0f;
  if (!ReadFloat(value, volume) || !IsVolume(volume)) return;
  if (key == "MasterVolume") SetBusVolume(kMasterBus, volume);
  if (key == "MusicVolume") SetBusVolume(kMusicBus, volume);
  if (key == "SfxVolume") {
    SetBusVolume(kSfxBus, volume);
    SetBusVolume(kSecondSfxBus, volume);
  }
}

// The "[Window]" section's values, applied once it is read: the size first,
// so that a window leaving fullscreen opens at it.
struct WindowLines {
  std::optional<bool> fullscreen;
  std::optional<int> width, height;
};

void ReadWindowLine(const std::string& line, WindowLines& read) {
  std::string key, value;
  Split(line, key, value);
  int side = 0;
  if (key == "Fullscreen") read.fullscreen = value != "0";
  if (key == "Width" && ReadInt(value, side) && IsWindowedWidth(side)) read.width = side;
  if (key == "Height" && ReadInt(value, side) && IsWindowedHeight(side)) read.height = side;
}

// The file's window lines with the run's options laid over them, applied once
// (as if the player had resized the window and pressed F11): the size first,
// so that a window opens at it.
void ApplyWindow(WindowLines read, const WindowOptions& options) {
  if (options.windowedSize) {
    read.width = options.windowedSize->x;
    read.height = options.windowedSize->y;
  }
  if (options.fullscreen) read.fullscreen = options.fullscreen;
  if (!read.width && !read.height && !read.fullscreen) return;
  GraphicsClient* window = GraphicsClient::GetInstance();
  if (read.width || read.height) {
    const glm::ivec2 kept = window->windowedSize_;
    window->SetWindowedSize({read.width.value_or(kept.x), read.height.value_or(kept.y)});
  }
  if (read.fullscreen) window->SetFullscreen(*read.fullscreen);
}

// Binds the line's action; true when its code names no key, which leaves the
// action its default binding.
bool ApplyControlLine(const std::string& line, std::vector<int>& bindings) {
  std::string key, value;
  Split(line, key, value);
  bool refused = false;
  for (size_t i = 0; i < bindings.size(); ++i) {
    int code = 0;
    if (key != kControlKeys[i] || !ReadInt(value, code)) continue;
    if (IsKeyCode(code)) {
      bindings[i] = code;
    } else {
      refused = true;
    }
  }
  return refused;
}

// Any number but 0 means finished; a file without the line has not seen it finished.
void ApplyProgressLine(const std::string& line) {
  std::string key, value;
  Split(line, key, value);
  int finished = 0;
  if (key == "TutorialFinished" && ReadInt(value, finished)) SetTutorialFinished(finished != 0);
}

// Reads lines one at a time; past the end every line reads as empty.
class LineCursor {
 public:
  explicit LineCursor(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  bool AtEnd() const { return next_ >= lines_.size(); }
  std::string Next() { return AtEnd() ? (++next_, std::string()) : lines_[next_++]; }

 private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

// Applies every section but the window's, which it reads into window; true
// when a binding was refused.
bool ApplyFile(LineCursor& cursor, std::vector<int>& bindings, WindowLines& window) {
  bool refused = false;
  while (!cursor.AtEnd()) {
    std::string line = cursor.Next();
    // The headers are tested in a chain: a consumed line may itself be the next header.
    if (line == "[Audio]") {
      for (int i = 0; i < 3; ++i) ApplyAudioLine(line = cursor.Next());
    }
    if (line == "[Window]") {
      for (int i = 0; i < 3; ++i) ReadWindowLine(line = cursor.Next(), window);
    }
    if (line == "[Controls]") {
      for (int i = 0; i < 7; ++i) refused = ApplyControlLine(cursor.Next(), bindings) || refused;
    }
    if (line == "[Progress]") ApplyProgressLine(cursor.Next());
  }
  return refused;
}

}  // namespace

void DefaultControls(std::vector<int>& bindings) {
  bindings.insert(bindings.end(), kDefaultKeyBindings.begin(), kDefaultKeyBindings.end());
}

void LoadSettings(const std::string& path, const std::string& writePath, const WindowOptions& options) {
  std::vector<int> bindings;
  DefaultControls(bindings);
  std::vector<std::string> lines;
  bool refused = false;
  WindowLines window;
  if (ReadLines(path, lines)) {
    LineCursor cursor(std::move(lines));
    refused = ApplyFile(cursor, bindings, window);
  }
  ApplyWindow(window, options);
  InputSystem::GetInstance()->SetKeyBindings(bindings);
  // Written back at once, so the file never again holds a binding no key can press.
  if (refused && !writePath.empty()) SaveSettings(writePath);
}

void SaveSettings(const std::string& path) {
  const std::vector<int> bindings = InputSystem::GetInstance()->keyBindings_;
  const GraphicsClient* window = GraphicsClient::GetInstance();
  const glm::ivec2 windowed = window->windowedSize_;
  std::ostringstream out;
  out << "[Audio]\n"
      << "MasterVolume=" << BusVolume(kMasterBus) << "\n"
      << "MusicVolume=" << BusVolume(kMusicBus) << "\n"
      << "SfxVolume=" << BusVolume(kSfxBus) << "\n\n"
      << "[Window]\n"
      << "Fullscreen=" << (window->fullscreen_ ? 1u : 0u) << "\n"
      << "Width=" << windowed.x << "\n"
      << "Height=" << windowed.y << "\n\n"
      << "[Controls]\n";
  for (size_t i = 0; i < std::size(kControlKeys); ++i) {
    out << kControlKeys[i] << "=";
    if (i < bindings.size()) out << bindings[i];
    out << "\n";
  }
  out << "\n[Progress]\n"
      << "TutorialFinished=" << (TutorialFinished() ? 1 : 0) << "\n";
  if (!WriteFileAtomically(path, out.str()) && !toldUnsaved) {
    toldUnsaved = true;
    std::cerr << "Could not save the settings to " << path << " (is the folder read-only?); they were not kept."
              << std::endl;
  }
}

void ResetSaveNotice() { toldUnsaved = false; }
