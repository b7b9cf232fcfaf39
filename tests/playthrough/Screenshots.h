#pragma once
#include <string>

// Pictures of the game window, kept in one folder for a reader to look at.
class Screenshots {
 public:
  explicit Screenshots(std::string folder);
  // Saves the window as it shows now under folder/name.png; false when it failed.
  bool Take(const std::string& name);
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  int count_ = 0;  // numbers the files in the order they were taken
};

// The X window of the game, so a visible desktop is not captured around it; 0
// without a window or off X11.
unsigned long GameWindowId();
