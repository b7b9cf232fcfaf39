#pragma once
#include <array>

// The buttons of a pad in the usual controller layout (A at the bottom of the
// face buttons), whatever the pad's own labels say.
enum class PadButton {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight, Count
};

// One sample of the pad that drives the game. Sticks are -1..1 with y down,
// triggers 0..1, all raw: dead zones are the reader's choice.
struct PadState {
  bool connected = false;
  float leftX = 0.0f, leftY = 0.0f;
  float rightX = 0.0f, rightY = 0.0f;
  float leftTrigger = 0.0f, rightTrigger = 0.0f;
  std::array<bool, static_cast<size_t>(PadButton::Count)> buttons{};
  unsigned unplugs = 0;  // times a driving pad was pulled out so far

  bool Down(PadButton b) const { return buttons[static_cast<size_t>(b)]; }
};
