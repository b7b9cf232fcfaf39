#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "core/ISystem.h"

class InputSource;

// Per virtual-key state of the current frame.
enum class KeyState { Up = 0, Pressed = 1, Held = 2, Released = 3 };

// The player's seven bindings, virtual-key codes: Up, Left, Down, Right, Dash, Shoot, Pause.
using KeyBindings = std::vector<int>;

// The "Input System" engine system: samples the keyboard and the mouse buttons
// once per frame (desktop virtual-key codes; mouse buttons are 1, 2 and 4).
class InputSystem : public ISystem {
 public:
  static InputSystem* GetInstance();  // created on first use
  static void DestroyInstance();      // deletes it and clears the global pointer

  void Initialize() override;  // codes 0 to 255 read Up
  void Update(float dt) override;
  void Draw() override {}

  KeyState GetKeyState(int code) const;  // any code; one never sampled reads Up
  void SetKeyBindings(std::vector<int> bindings);
  std::vector<int> GetPressedKeys() const;       // codes 0-255 now Pressed, ascending
  static std::string GetKeyName(unsigned code);  // display text; "" for unnamed codes

  glm::vec2 GetMouseScreenPosition();  // normalised device coordinates, y up
  glm::vec2 GetMouseWorldPosition();   // the camera's (window-scaled) world units
  glm::vec2 GetMouseAimPosition();     // plain world units, for aiming at any window size

  // Replaces the keyboard and mouse (tests); nullptr restores the real ones.
  void SetSource(std::shared_ptr<InputSource> source);

  std::unordered_map<int, KeyState> keyStates_;
  KeyBindings keyBindings_;

 private:
  InputSystem();
  std::shared_ptr<InputSource> source_;
  uint8_t current_[256] = {};
  uint8_t previous_[256] = {};
  static InputSystem* instance_;
};

// The mouse's device point (nx, ny) in the camera's units: position + n * half view.
glm::vec2 DeviceToCameraUnits(glm::vec2 device, glm::vec2 cameraPosition, float viewWidth, float aspect);
