#pragma once
#include <string>

// The message box a player sees when the game stops on an error: started from
// the desktop's menu, the game would otherwise vanish without a word, its
// reason written only to an error stream nobody reads.
class ErrorDialog {
 public:
  static constexpr const char* kTitle = "Quilm: error";

  // The box's text: the error, and for a damaged or missing file (or several,
  // one a line) the files and the advice to reinstall; long lines wrapped to
  // fit a box on any screen.
  static std::string Text(const std::string& error, const std::string& file);

  // Shows the box and waits until the player closes it. False, at once, when
  // QUILM_NO_ERROR_DIALOG is set (to anything but "" or "0": the tests) or no
  // display can show it.
  static bool Show(const std::string& error, const std::string& file);
};
