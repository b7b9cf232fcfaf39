#pragma once
#include <algorithm>

#include "platform/InputSource.h"
#include "platform/VirtualKeyboard.h"

// A keyboard, mouse and pad the test drives: presses go through the same key
// table as the real keyboard's events.
class FakeInputSource : public InputSource {
 public:
  bool GetKeyboardState(uint8_t state[256]) override {
    if (fail_) return false;
    const std::array<uint8_t, 256> sample = keyboard_.Sample();
    std::copy(sample.begin(), sample.end(), state);
    return true;
  }
  void GetMousePosition(int& x, int& y) override {
    x = mouseX_;
    y = mouseY_;
  }
  void GetPadState(PadState& state) override { state = pad_; }

  VirtualKeyboard keyboard_;
  bool fail_ = false;  // the next samples cannot be read
  int mouseX_ = 0, mouseY_ = 0;
  PadState pad_;
};
