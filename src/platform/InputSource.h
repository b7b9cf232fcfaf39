#pragma once
#include <cstdint>

// Where the input system reads the keyboard and the mouse; tests inject a fake.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // 256 bytes by virtual-key code (bit 7: down, bit 0: flips on every press);
  // false when the state could not be read.
  virtual bool GetKeyboardState(uint8_t state[256]) = 0;
  // The mouse in window pixels, origin top left, y down.
  virtual void GetMousePosition(int& x, int& y) = 0;
};
