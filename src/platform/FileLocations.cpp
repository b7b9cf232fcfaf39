/*
 * Settles whether the game runs from a staged tree or installed, and turns its relative paths into
 * the places where files are read and written. Settle runs first: it sets installed and the two
 * home folders, and may change the working folder; the path methods then answer from that state.
 * The state is kept in plain variables without a lock, so it has to be settled before other
 * threads ask.
 */
#include "platform/FileLocations.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#ifndef QUILM_DATA_FROM_EXECUTABLE
// Taken from the executable's folder: /usr/bin leads to /usr/share/games/quilm. A build may define
// another path.
#define QUILM_DATA_FROM_EXECUTABLE "../share/games/quilm"
#endif

namespace fs = std::filesystem;

namespace {

bool installed = false;
std::string configHome;
std::string dataHome;
bool toldNoHome = false;

bool HoldsData(const fs::path& folder) {
  std::error_code ec;
  return fs::exists(folder / FileLocations::kMarker, ec);
}

// A path for messages: absolute and tidied, whether or not it exists.
std::string Shown(const fs::path& path) {
  std::error_code ec;
  const fs::path tidy = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return (ec ? path : tidy).string();
}

void SayNoHomeOnce() {
  if (toldNoHome) return;
  toldNoHome = true;
  std::cerr << "No home folder to keep the settings in (HOME is not set): they are not kept." << std::endl;
}

}  // namespace

const char* const FileLocations::kMarker = "Data/AllPaths.json";

std::string XdgGameFolder(const char* variable, const char* homeFallback) {
  const char* base = std::getenv(variable);
  // A relative value is no valid XDG folder and is ignored, as the standard says.
  if (base && base[0] == '/') return std::string(base) + "/quilm";
  const char* home = std::getenv("HOME");
  if (!home || home[0] == '\0') return "";
  return std::string(home) + "/" + homeFallback + "/quilm";
}

std::string ExecutablePath(const char* argv0) {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return self.string();
  return argv0 ? argv0 : "";
}

std::vector<std::string> DataFolderCandidates(const std::string& executable) {
  const fs::path folder = fs::path(executable).parent_path();
  return {Shown(folder), Shown(folder / QUILM_DATA_FROM_EXECUTABLE)};
}

bool FileLocations::Settle(const std::string& executable, std::vector<std::string>& searched) {
  searched.clear();
  // Back to staged mode first, so a failed search leaves no homes from an earlier call; a working
  // folder that holds the data wins over an installed one.
  UseWorkingFolder();
  if (HoldsData(".")) return true;
  std::error_code ec;
  const fs::path here = fs::current_path(ec);  // fails when the folder was deleted
  searched.push_back(ec ? std::string(".") : Shown(here));
  for (const std::string& folder : DataFolderCandidates(executable)) {
    searched.push_back(folder);
    if (!HoldsData(folder)) continue;
    // Changing folder comes before UseHomes: if it fails, the mode stays staged and the next
    // candidate is tried.
    fs::current_path(folder, ec);
    if (ec) continue;
    UseHomes(XdgGameFolder("XDG_CONFIG_HOME", ".config"), XdgGameFolder("XDG_DATA_HOME", ".local/share"));
    return true;
  }
  return false;
}

std::string FileLocations::PlayerPath(const std::string& relative) {
  const fs::path path(relative);
  // A file of the working folder itself is a setting; the rest is the game's data.
  const bool setting = !path.has_parent_path();
  const std::string& home = setting ? configHome : dataHome;
  if (home.empty()) return "";
  // Only the file name is kept: "a.json" goes to configHome/a.json, "Saves/b.dat" to
  // dataHome/b.dat. Names therefore have to differ across the game's sub-folders, or two files
  // would share one place.
  return home + "/" + path.filename().string();
}

std::string FileLocations::WritePath(const std::string& relative) {
  if (!installed) return relative;
  const std::string path = PlayerPath(relative);
  if (path.empty()) {
    SayNoHomeOnce();
    return "";
  }
  // A folder that cannot be made shows as the write's own failure.
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  return path;
}

std::string FileLocations::ReadPath(const std::string& relative) {
  if (!installed) return relative;
  const std::string path = PlayerPath(relative);
  std::error_code ec;
  return !path.empty() && fs::exists(path, ec) ? path : relative;
}

bool FileLocations::Installed() { return installed; }

bool FileLocations::IsPlayerFile(const std::string& path) {
  if (!installed) return false;
  // The added "/" keeps /home/a/.config/quilm2/x from matching the home /home/a/.config/quilm. The
  // text is compared as it stands, so a relative or differently spelled path does not match.
  const auto under = [&](const std::string& home) { return !home.empty() && path.rfind(home + "/", 0) == 0; };
  return under(configHome) || under(dataHome);
}

// A failed Settle also leaves installed false, so the marker is looked for as well.
bool FileLocations::Staged() { return !installed && HoldsData("."); }

std::string FileLocations::ShownWritePath(const std::string& relative) {
  if (!installed) return Shown(relative);
  const std::string path = PlayerPath(relative);
  return path.empty() ? "" : Shown(path);
}

void FileLocations::UseHomes(const std::string& config, const std::string& data) {
  installed = true;
  configHome = config;
  dataHome = data;
}

void FileLocations::ResetNoHomeNotice() { toldNoHome = false; }

void FileLocations::UseWorkingFolder() {
  installed = false;
  configHome.clear();
  dataHome.clear();
}
