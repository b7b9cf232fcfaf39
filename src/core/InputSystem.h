#pragma once
#include "core/ISystem.h"

// Per virtual-key state of the current frame.
enum class KeyState { Up = 0, Pressed = 1, Held = 2, Released = 3 };

// The "Input System" engine system.
class InputSystem : public ISystem {
 public:
  static InputSystem* GetInstance();     // created on first use
  static void DestroyInstance();  // deletes it and clears the global pointer

  void Initialize() override {}
  void Update(float dt) override { (void)dt; }
  void Draw() override {}

  KeyState GetKeyState(int code) const { (void)code; return KeyState::Up; }

 private:
  InputSystem() : ISystem("Input System") {}
  static InputSystem* instance_;
};
