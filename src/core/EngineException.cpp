/*
 * Builds the error's text, whole or from pieces, and lets a file be named later; About returns the
 * same error, so calls can be chained.
 */
#include "core/EngineException.h"

#include <utility>

EngineException::EngineException(int code, std::string message)
    : code_(code), message_(std::move(message)) {}

EngineException::EngineException(int code, const std::string& function, const std::string& line,
                                 const std::string& text, const std::string& detail)
    : code_(code), message_(function + ", line " + line + text + detail) {}

EngineException& EngineException::About(const std::string& file) {
  if (file_.empty()) file_ = file;
  return *this;
}
