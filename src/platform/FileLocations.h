#pragma once
#include <string>
#include <vector>

// Where the game reads its data and keeps the files it writes. Run from a
// staged tree (the working folder holds "Data/AllPaths.json") both are the
// working folder, as the game's relative paths say. Installed, the data folder
// is found from the executable and becomes the working folder, and the files
// the game writes go to the player's XDG folders instead.
class FileLocations {
 public:
  // The registry file whose presence marks a folder as the game's data folder.
  static const char* const kMarker;

  // Decides between staged and installed, and changes into an installed data
  // folder. False when no folder holds the data; `searched` then names the
  // folders looked in, in order.
  static bool Settle(const std::string& executable, std::vector<std::string>& searched);

  // Where a file the game writes (a path relative to the working folder) goes,
  // its folder made first. "" when there is no home to keep it in (said once).
  static std::string WritePath(const std::string& relative);

  // Where to read such a file: the player's own copy once one was written,
  // otherwise the one in the working folder.
  static std::string ReadPath(const std::string& relative);

  static bool Installed();
  // Whether the path lies in the player's own folders, as a file the game
  // wrote does once installed (a reinstall leaves it as it is).
  static bool IsPlayerFile(const std::string& path);
  // Run from a staged tree: the working folder holds the data and keeps what the game writes.
  static bool Staged();
  // Where a file the game writes goes, absolute, as a message names it; no
  // folder is made. "" when there is no home to keep it in.
  static std::string ShownWritePath(const std::string& relative);

  // The folders of the installed mode (tests): settings under configHome,
  // everything else under dataHome; empty means no home to write to.
  static void UseHomes(const std::string& configHome, const std::string& dataHome);
  // Back to the staged mode.
  static void UseWorkingFolder();
  // The next missing home is said again, as in a fresh process (tests).
  static void ResetNoHomeNotice();

 private:
  // The player's file for a relative path, without making its folder.
  static std::string PlayerPath(const std::string& relative);
};

// The XDG base folder of the variable (XDG_CONFIG_HOME, XDG_DATA_HOME) for
// this game: "$VAR/quilm" when VAR is an absolute path, else "$HOME/<fallback>/quilm",
// else "" (no home).
std::string XdgGameFolder(const char* variable, const char* homeFallback);

// This process's executable, symbolic links resolved; argv0 when the system
// does not say.
std::string ExecutablePath(const char* argv0);

// The folders an executable at this path looks in for the data, in order.
std::vector<std::string> DataFolderCandidates(const std::string& executable);
