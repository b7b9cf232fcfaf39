/*
 * An EngineException skips the remaining calls in the batch; other exception types pass through.
 */
#include "scenes/SceneSound.h"

#include <iostream>

#include "core/EngineException.h"

void StartSceneSounds(const std::function<void()>& calls) {
  try {
    calls();
  } catch (const EngineException& e) {
    std::cerr << e.message_ << std::endl;
  }
}
