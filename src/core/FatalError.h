#pragma once
#include <stdexcept>
#include <string>
#include <utility>

#include "core/EngineException.h"

// An error the game cannot go on from: a damaged file it cannot do without. It
// is no EngineException, so no per-frame guard takes it; it ends the game with
// status 2 and its text, instead of a screen that looks alive and does nothing.
struct FatalError : std::runtime_error {
  explicit FatalError(const std::string& message, std::string file = {})
      : std::runtime_error(message), file_(std::move(file)) {}
  // The damaged or missing file that stops the game (several: one a line); empty when no file is to blame.
  std::string file_;
};

// Runs build and returns what it returns; an EngineException from it becomes a
// FatalError with the same text and file. For what the game cannot run without:
// were it left to the guards, it would be built again, and fail again, every frame.
template <class Build>
auto BuildOrStop(Build&& build) -> decltype(build()) {
  try {
    return build();
  } catch (const EngineException& e) {
    throw FatalError(e.message_, e.file_);
  }
}
