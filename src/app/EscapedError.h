#pragma once
#include <string>

// An error that escaped every guard, as the player is told of it.
struct EscapedError {
  // The exception being handled; called inside a catch block.
  static EscapedError Current();

  std::string text_;  // what the error says, as written to the error stream
  std::string file_;  // the damaged or missing file it blames; empty when it blames none
};
