/*
 * Decides who owns a press of Back or of the pause key, so that one press does not act on several
 * stacked scenes in the same frame.
 */
#include "scenes/MenuBack.h"

#include <string>

#include "core/InputSystem.h"
#include "core/SceneManager.h"
#include "ui/RemappableButton.h"

namespace {

bool IsOverlay(const IScene& scene) {
  return scene.name_ == "Pause" || scene.name_ == "Confirm" || scene.name_ == "Credits";
}

}  // namespace

bool BackPressed() {
  const InputSystem* input = InputSystem::GetInstance();
  return input->GetKeyState(kEscapeKey) == KeyState::Pressed || input->PadBackPressed();
}

bool TakesBack(const IScene& overlay) {
  if (!BackPressed() || KeyCapWaiting()) return false;
  const auto& scenes = SceneManager::GetInstance()->scenes_;
  // Walks back from the scene appended last, and the first overlay met decides: with Pause
  // followed by Confirm, only Confirm gets true.
  for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
    if (IsOverlay(**scene)) return scene->get() == &overlay;
  }
  return false;
}

bool PageTakesPauseKey() {
  const SceneManager* scenes = SceneManager::GetInstance();
  if (scenes->FindScene("Confirm") || KeyCapWaiting()) return true;
  const KeyBindings& bindings = InputSystem::GetInstance()->keyBindings_;
  // The size check comes first, so a shorter binding list is not indexed past its end.
  return bindings.size() > Binding::kPause && bindings[Binding::kPause] == kEscapeKey && scenes->FindScene("Pause");
}
