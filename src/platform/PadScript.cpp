/*
 * Drives a virtual pad from script lines: Poll fetches the complete lines from the reader, and
 * Apply turns each into a call on the pad or, if it cannot, into an error line.
 */
#include "platform/PadScript.h"

#include <sstream>

PadScript::PadScript(std::string path, std::ostream& out, std::ostream& errors)
    : errors_(errors), reader_(path, errors) {
  out << "pad script: following \"" << path << "\" (QUILM_TEST_PAD)" << std::endl;
}

void PadScript::Poll() {
  for (const std::string& line : reader_.Poll()) Apply(line);
}

void PadScript::Unreadable(const std::string& line) {
  if (said_.insert(line).second) errors_ << "pad script: cannot read \"" << line << "\"" << std::endl;
}

void PadScript::Apply(const std::string& line) {
  std::istringstream words(line);
  std::string verb, name;
  float value = 0.0f;
  words >> verb;
  if (verb.empty()) return;
  if (verb == "plug") {
    if (!pad_.Plug()) errors_ << "pad script: plug failed: " << SDL_GetError() << std::endl;
    return;
  }
  if (verb == "unplug") {
    pad_.Unplug();
    return;
  }
  // Name and value both have to be there: "button a" fails here and ends in Unreadable, while
  // words after the value are not looked at.
  const bool read = static_cast<bool>(words >> name >> value);
  if (read && verb == "button" && SDL_GameControllerGetButtonFromString(name.c_str()) != SDL_CONTROLLER_BUTTON_INVALID) {
    // Any value other than 0 counts as pressed.
    pad_.SetButton(SDL_GameControllerGetButtonFromString(name.c_str()), value != 0.0f);
  } else if (read && verb == "axis" && SDL_GameControllerGetAxisFromString(name.c_str()) != SDL_CONTROLLER_AXIS_INVALID) {
    pad_.SetAxis(SDL_GameControllerGetAxisFromString(name.c_str()), value);
  } else {
    Unreadable(line);
  }
}
