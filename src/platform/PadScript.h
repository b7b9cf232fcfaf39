#pragma once
#include <iostream>
#include <set>
#include <string>

#include "platform/PadScriptReader.h"
#include "platform/SdlVirtualPad.h"

// The pad test hook: a virtual pad that follows the lines appended to a file,
// read as they arrive. Lines: "plug", "unplug", "button NAME 0|1",
// "axis NAME VALUE", with SDL's names ("a", "start", "dpup", "leftx",
// "righttrigger"). A line it cannot read is said on errors, once for each
// text, and skipped.
class PadScript {
 public:
  // Says on out that the hook is on, and which file it follows.
  explicit PadScript(std::string path, std::ostream& out = std::cout, std::ostream& errors = std::cerr);

  void Poll();  // applies the complete lines read since the last call

 private:
  void Apply(const std::string& line);
  void Unreadable(const std::string& line);
  std::ostream& errors_;
  PadScriptReader reader_;
  std::set<std::string> said_;  // unreadable lines already said
  SdlVirtualPad pad_;
};
