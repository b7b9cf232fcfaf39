#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "core/BarPressFilter.h"
#include "core/BindingSlots.h"
#include "core/ISystem.h"
#include "core/PadKeys.h"
#include "platform/PadState.h"

class InputSource;

// Per virtual-key state of the current frame.
enum class KeyState { Up = 0, Pressed = 1, Held = 2, Released = 3 };

// The player's seven bindings, virtual-key codes: Up, Left, Down, Right, Dash, Shoot, Pause.
using KeyBindings = std::vector<int>;
// A new player's bindings: W, A, S, D, right and left mouse button, Escape.
inline const KeyBindings kDefaultKeyBindings = {87, 65, 83, 68, 2, 1, 27};

// The "Input System" engine system: samples the keyboard, the mouse buttons and
// the driving pad once per frame (desktop virtual-key codes; mouse buttons are
// 1, 2 and 4; the pad presses codes through PadKeys). The cursor is the mouse's
// until the pad's right stick aims in the level, and the mouse's again once
// the mouse moves. A mouse button pressed on the window's bars, outside the
// picture, is ignored. While a gameplay scene is live and the game runs
// unpaused, the pad walks, aims and fights; on pages it moves the menu focus.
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

  // The cursor in normalised device coordinates, y up: the picture spans -1..1.
  glm::vec2 GetMouseScreenPosition();
  glm::vec2 GetMouseWorldPosition();  // the cursor in world units, where the camera shows it
  glm::ivec2 GetMousePixel();         // the mouse itself in window pixels, whatever the pad's aim does

  // Replaces the keyboard and mouse (tests); nullptr restores the real ones.
  void SetSource(std::shared_ptr<InputSource> source);

  bool PadConnected() const { return pad_.connected; }
  // The pad that drove the game was pulled out since the sample before.
  bool DrivingPadUnplugged() const { return padUnplugged_; }
  // B went down in this sample on a menu or page: the pages go back a step.
  bool PadBackPressed() const { return padBack_; }
  // B went down in this sample during play: the tutorial's pages open the pause page with it.
  bool PadBPressedInPlay() const { return padBInPlay_; }
  // The last key, click, mouse move or pad control came from the driving pad:
  // prompts then name the pad's controls.
  bool LastInputFromPad() const { return fromPad_ && pad_.connected; }

  static constexpr float kAimReach = 0.3f;     // of the picture's height, from its centre

  std::unordered_map<int, KeyState> keyStates_;
  KeyBindings keyBindings_;

 private:
  InputSystem();
  void SamplePad();
  void MoveCursorByPad(PadKeys::Mode mode);
  bool PointerOnBar(glm::ivec2 mouse) const;  // the mouse's pixel lies outside the picture
  void NoteDevice(const uint8_t keyboard[256], glm::ivec2 mouse);  // which device the sample's news came from
  std::shared_ptr<InputSource> source_;
  PadKeys padKeys_;
  BarPressFilter barPresses_;
  PadState pad_;
  unsigned unplugsSeen_ = 0;
  bool padUnplugged_ = false;
  bool padBack_ = false;
  bool padBInPlay_ = false;
  bool padBHeld_ = false;
  glm::vec2 cursor_{0.0f, 0.0f};  // device units
  glm::ivec2 lastMouse_{0, 0};
  bool padCursor_ = false;  // a stick placed the cursor and the mouse has not moved since
  bool fromPad_ = false;
  unsigned padControls_ = 0;      // the pad's controls in use at the last sample, as bits
  uint8_t lastKeyboard_[256] = {};  // the keyboard and mouse alone, at the last sample
  glm::ivec2 deviceMouse_{0, 0};
  uint8_t current_[256] = {};
  uint8_t previous_[256] = {};
  static InputSystem* instance_;
};

// The mouse's device point (nx, ny) in the camera's units: position + n * half view.
glm::vec2 DeviceToCameraUnits(glm::vec2 device, glm::vec2 cameraPosition, float viewWidth, float aspect);
