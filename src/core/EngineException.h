#pragma once
#include <string>

// The game's own error: a numeric kind and the complete text the catcher prints.
// Deliberately not derived from std::exception, so only the engine's guards catch it.
struct EngineException {
  EngineException(int code, std::string message);
  // Builds "function, line N" + text + detail, nothing added between the pieces.
  EngineException(int code, const std::string& function, const std::string& line,
                  const std::string& text, const std::string& detail);

  int code_;
  std::string message_;
};
