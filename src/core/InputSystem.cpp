#include "core/InputSystem.h"

InputSystem* InputSystem::instance_ = nullptr;

InputSystem* InputSystem::GetInstance() {
  if (!instance_) instance_ = new InputSystem();
  return instance_;
}

void InputSystem::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}
