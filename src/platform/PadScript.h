#pragma once
#include <string>

#include "platform/SdlVirtualPad.h"

// The pad test hook: a virtual pad that follows the lines appended to a file,
// read as they arrive. Lines: "plug", "unplug", "button NAME 0|1",
// "axis NAME VALUE", with SDL's names ("a", "start", "dpup", "leftx",
// "righttrigger"). A line it cannot read is reported on stderr and skipped.
class PadScript {
 public:
  explicit PadScript(std::string path) : path_(std::move(path)) {}

  void Poll();  // applies every complete line added since the last call

 private:
  void Apply(const std::string& line);
  std::string path_;
  long long offset_ = 0;  // bytes of the file already applied
  SdlVirtualPad pad_;
};
