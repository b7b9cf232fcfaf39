#include "scenes/MenuBack.h"

#include <string>

#include "core/InputSystem.h"
#include "core/SceneManager.h"
#include "ui/UIManager.h"

namespace {

constexpr int kEscape = 27;
constexpr size_t kPauseBinding = 6;

bool IsOverlay(const IScene& scene) {
  return scene.name_ == "Pause" || scene.name_ == "Confirm" || scene.name_ == "Credits";
}

bool CapWaits() { return UIManager::GetInstance()->ElementHoldsKeys(); }

}  // namespace

bool BackPressed() {
  const InputSystem* input = InputSystem::GetInstance();
  return input->GetKeyState(kEscape) == KeyState::Pressed || input->PadBackPressed();
}

bool TakesBack(const IScene& overlay) {
  if (!BackPressed() || CapWaits()) return false;
  const auto& scenes = SceneManager::GetInstance()->scenes_;
  for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
    if (IsOverlay(**scene)) return scene->get() == &overlay;
  }
  return false;
}

bool PageTakesPauseKey() {
  const SceneManager* scenes = SceneManager::GetInstance();
  if (scenes->FindScene("Confirm") || CapWaits()) return true;
  const KeyBindings& bindings = InputSystem::GetInstance()->keyBindings_;
  return bindings.size() > kPauseBinding && bindings[kPauseBinding] == kEscape && scenes->FindScene("Pause");
}
