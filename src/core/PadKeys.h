#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/PadState.h"
#include "platform/VirtualKeyboard.h"

// The pad seen as keys. In the level its directions, triggers and Start press
// the keys bound to Up, Left, Down, Right, Dash, Shoot and Pause, so remapping
// and every key rule stay as they are; A is the space bar everywhere. On menus
// and pages the stick and the d-pad are the arrow keys that move the focus,
// and Start the pause key; B is no key (the input system reports it as the
// pad's Back).
class PadKeys {
 public:
  enum class Mode { Level, Pages };

  static constexpr float kDeadZone = 0.25f;    // of a stick's full travel
  static constexpr float kDirection = 0.4f;    // a dead-zoned stick component that counts as a direction
  static constexpr float kTriggerDown = 0.5f;  // of a trigger's travel

  // The codes the pad holds down in this sample; bindings shorter than seven slots lend nothing.
  static std::vector<int> DownCodes(const PadState& pad, const std::vector<int>& bindings, Mode mode);
  // The pad's control for a binding slot (0 Up ... 6 Pause), as the controls page shows it.
  static const char* SlotButtonName(int slot);
  // A stick with its radial dead zone cut out, the rest scaled back to 0..1.
  static glm::vec2 DeadZoned(float x, float y);

  // Presses and releases the pad's keys, then lays them over a keyboard sample:
  // a code is down when either holds it, and a press of either changes its byte.
  void Apply(const PadState& pad, const std::vector<int>& bindings, Mode mode, uint8_t state[256]);

 private:
  VirtualKeyboard keys_;
  std::vector<int> held_;
};
