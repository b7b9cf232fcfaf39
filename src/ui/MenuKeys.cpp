/*
 * Turns one frame's key states and mouse pixel into a NavInput. Read gets the arrows from Fires
 * and the pointer from MouseMoved, and both keep state between calls. A second Read in the same
 * frame would add realDt to the held arrows twice and find the mouse unmoved.
 */
#include "ui/MenuKeys.h"

#include "core/InputSystem.h"

namespace {

constexpr int kTab = 9;
constexpr int kReturn = 13;
constexpr int kShift = 16;
constexpr int kSpace = 32;
constexpr int kFirstArrow = 37;  // Left, Up, Right, Down follow
constexpr int kLeftMouse = 1;
constexpr int kRightMouse = 2;

bool Pressed(int code) { return InputSystem::GetInstance()->GetKeyState(code) == KeyState::Pressed; }

bool Down(int code) {
  const KeyState state = InputSystem::GetInstance()->GetKeyState(code);
  return state == KeyState::Pressed || state == KeyState::Held;
}

}  // namespace

bool MenuKeys::Fires(int arrow, float realDt) {
  const KeyState state = InputSystem::GetInstance()->GetKeyState(kFirstArrow + arrow);
  float& held = held_[arrow];
  if (state == KeyState::Pressed) {
    held = 0.0f;
    return true;
  }
  if (state != KeyState::Held) return false;
  held += realDt;
  if (held < kRepeatDelay) return false;
  // Subtracting keeps the overshoot: an arrow at 0.42 s fires and drops to 0.32, so the next
  // repeat is due after 0.08 s more. However long the frame, one call fires at most once.
  held -= kRepeatInterval;
  return true;
}

bool MenuKeys::MouseMoved() {
  // The pixel, not the cursor: the pad's aim moves the cursor in the level.
  const glm::ivec2 mouse = InputSystem::GetInstance()->GetMousePixel();
  // The first call has no earlier pixel to compare with, so it reports no movement.
  const bool moved = mouseSeen_ && mouse != lastMouse_;
  lastMouse_ = mouse;
  mouseSeen_ = true;
  return moved;
}

NavInput MenuKeys::Read(float realDt) {
  NavInput in;
  const bool left = Fires(0, realDt), up = Fires(1, realDt), right = Fires(2, realDt), down = Fires(3, realDt);
  in.move = (down ? 1 : 0) - (up ? 1 : 0);
  if (Pressed(kTab)) in.move += Down(kShift) ? -1 : 1;
  in.sideways = (right ? 1 : 0) - (left ? 1 : 0);
  in.press = Pressed(kReturn) || Pressed(kSpace);
  in.pointer = MouseMoved();
  in.click = Pressed(kLeftMouse) || Pressed(kRightMouse);
  return in;
}
