/*
 * Turns one frame's focus changes and pad state into the shared isPaused flag and, in play, a
 * pause overlay.
 */
#include "scenes/WindowPause.h"

#include "core/EngineGlobals.h"
#include "core/InputSystem.h"
#include "core/SceneManager.h"
#include "scenes/ScenePause.h"

namespace {

void PauseWithOverlay() {
  isPaused = true;
  if (IsGameplaySceneActive()) OpenPauseOverlay();
}

}  // namespace

void ApplyWindowPause(const std::vector<FocusChange>& focusChanges, bool padUnplugged) {
  // Order decides: lost then gained in one frame leaves a gameplay scene paused but others
  // unpaused; the isPaused check keeps a second loss from adding another overlay.
  for (FocusChange change : focusChanges) {
    if (change == FocusChange::Gained) {
      if (!IsGameplaySceneActive()) isPaused = false;
    } else if (!isPaused) {
      PauseWithOverlay();
    }
  }
  // Pulled out mid-play, the pad leaves the player without controls.
  if (padUnplugged && !isPaused && IsGameplaySceneActive()) PauseWithOverlay();
}

void PauseForWindow() {
  ApplyWindowPause(GraphicsClient::GetInstance()->TakeFocusChanges(),
                   InputSystem::GetInstance()->DrivingPadUnplugged());
}
