#pragma once
#include <string>

// The game's own error: a numeric kind and the complete text the catcher prints.
// Deliberately not derived from std::exception, so only the engine's guards catch it.
struct EngineException {
  EngineException(int code, std::string message);
  // Builds "function, line N" + text + detail, nothing added between the pieces.
  EngineException(int code, const std::string& function, const std::string& line,
                  const std::string& text, const std::string& detail);

  // Names the damaged or missing file the error is about, unless one is named
  // already (the innermost file read is the damaged one); the text is unchanged.
  EngineException& About(const std::string& file);

  int code_;
  std::string message_;
  std::string file_;  // the file the error is about; empty when it is about none
};
