#pragma once
#include <cstdint>

#include "platform/PadState.h"

// Where the input system reads the keyboard, the mouse and the pad; tests inject a fake.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // 256 bytes by virtual-key code (bit 7: down, bit 0: flips on every press);
  // a key pressed and let go since the last read still reads down this once.
  // False when the state could not be read.
  virtual bool GetKeyboardState(uint8_t state[256]) = 0;
  // The mouse in window pixels, origin top left, y down.
  virtual void GetMousePosition(int& x, int& y) = 0;
  // The pad that drives the game; a source without pads reports none.
  virtual void GetPadState(PadState& state) { state = PadState{}; }
};
