#pragma once
#include <array>
#include <cstdint>

// The desktop keyboard-state table kept by hand: one byte per virtual-key code,
// bit 7 while the key is down, bit 0 flipped by every real press (so a tap
// between two samples still changes the byte). The generic Shift, Ctrl and Alt
// codes (16, 17, 18) follow their sided codes (160-165).
class VirtualKeyboard {
 public:
  void KeyDown(int code);  // a repeat of a held key changes nothing
  void KeyUp(int code);
  const std::array<uint8_t, 256>& State() const { return state_; }

 private:
  void SetDown(int code, bool down);
  std::array<uint8_t, 256> state_{};
};
