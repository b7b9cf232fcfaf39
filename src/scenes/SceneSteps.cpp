/*
 * Holds clean-up and sound steps that scenes call, each working on a shared manager or on the
 * functions handed in.
 */
#include "scenes/SceneSteps.h"

#include <exception>

#include "core/SoundSystem.h"
#include "graphics/particles/EmitterManager.h"
#include "platform/audio/AudioHandles.h"

namespace {

constexpr int kMusicBus = 2;

}  // namespace

void RemoveAllEmitters() {
  EmitterManager* emitters = EmitterManager::GetInstance();
  // Reads the front anew each round and relies on RemoveEmitter to take that entry off the list;
  // otherwise the loop would not end.
  while (!emitters->emitters_.empty()) {
    Emitter* first = emitters->emitters_.front();
    // An entry that is no emitter would never leave the list by itself.
    if (!first) {
      emitters->emitters_.pop_front();
      continue;
    }
    emitters->RemoveEmitter(first);
  }
}

void StopLevelLoops() {
  SoundSystem* sound = SoundSystem::GetInstance();
  for (const char* loop : {"Footsteps", "BasmuSteps", "BaccuFlight", "Forest"}) sound->stopLoop(loop);
}

void ToggleMusicMute() {
  audio::Bus* music = SoundSystem::GetInstance()->GetBus(kMusicBus);
  if (!music) return;
  // Starts false, so a bus whose state is left unwritten counts as unmuted.
  bool muted = false;
  music->getMute(&muted);
  music->setMute(!muted);
}

void RunEveryStep(std::initializer_list<std::function<void()>> steps) {
  std::exception_ptr first;
  for (const auto& step : steps) {
    try {
      step();
    } catch (...) {
      // Later errors are dropped.
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}
