#pragma once
#include <cstdint>
#include <functional>

// A mouse button pressed while the pointer lies on one of the window's black
// bars does nothing, in the menus and the level alike: the press is hidden
// from the keyboard sample until the button is released, release included.
// It works on the mouse's own sample, so a pad's clicks are never hidden.
class BarPressFilter {
 public:
  // Rewrites the mouse buttons' bytes (1, 2, 4) of a sample in the desktop
  // layout; pointerOnBar is asked only when a press has begun.
  void Apply(uint8_t state[256], const std::function<bool()>& pointerOnBar);

 private:
  struct Button {
    uint8_t raw = 0;      // the button's byte in the last sample, as read
    uint8_t toggle = 0;   // the toggle flips hidden so far, undone in every byte passed on
    bool hidden = false;  // a press that began on a bar is being held
  };
  Button buttons_[3];
};
