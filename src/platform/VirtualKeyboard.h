#pragma once
#include <array>
#include <bitset>
#include <cstdint>

// The desktop keyboard-state table kept by hand: one byte per virtual-key code,
// bit 7 while the key is down, bit 0 flipped by every real press. The generic
// Shift, Ctrl and Alt codes (16, 17, 18) follow their sided codes (160-165).
// A key let go before any sample saw it down stays down until the next sample
// has read it, so a tap between two frames is still one press.
class VirtualKeyboard {
 public:
  void KeyDown(int code);  // a repeat of a held key changes nothing
  void KeyUp(int code);
  // The table as a frame reads it; the taps it shows are let go after it.
  std::array<uint8_t, 256> Sample();
  // Held now: a tap waiting for its sample no longer is.
  bool Down(int code) const;

 private:
  void SetDown(int code, bool down);
  void Release(int code);
  std::array<uint8_t, 256> state_{};
  std::bitset<256> unsampled_;  // went down since the last sample
  std::bitset<256> letGo_;      // released before a sample saw them down
};
