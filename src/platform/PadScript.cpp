/*
 * Follows a growing script file: Poll reads on from the last applied byte, cuts the new text at
 * its last newline and hands each line to Apply, which drives the virtual pad. The file is
 * reopened on each call, so it may appear after the game has started.
 */
#include "platform/PadScript.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

void PadScript::Poll() {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;
  in.seekg(offset_);
  const std::string added((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t end = added.rfind('\n');
  if (end == std::string::npos) return;  // no complete line yet
  // Text after the last newline is left uncounted, so a half-written line is read again once
  // complete. For "plug\nbut" the offset grows by 5.
  offset_ += static_cast<long long>(end + 1);
  std::istringstream lines(added.substr(0, end));
  for (std::string line; std::getline(lines, line);) Apply(line);
}

void PadScript::Apply(const std::string& line) {
  std::istringstream words(line);
  std::string verb, name;
  float value = 0.0f;
  words >> verb;
  if (verb.empty()) return;
  if (verb == "plug") {
    if (!pad_.Plug()) std::cerr << "pad script: plug failed: " << SDL_GetError() << std::endl;
    return;
  }
  if (verb == "unplug") {
    pad_.Unplug();
    return;
  }
  const bool read = static_cast<bool>(words >> name >> value);
  if (read && verb == "button" && SDL_GameControllerGetButtonFromString(name.c_str()) != SDL_CONTROLLER_BUTTON_INVALID) {
    pad_.SetButton(SDL_GameControllerGetButtonFromString(name.c_str()), value != 0.0f);
  } else if (read && verb == "axis" && SDL_GameControllerGetAxisFromString(name.c_str()) != SDL_CONTROLLER_AXIS_INVALID) {
    pad_.SetAxis(SDL_GameControllerGetAxisFromString(name.c_str()), value);
  } else {
    std::cerr << "pad script: cannot read \"" << line << "\"" << std::endl;
  }
}
