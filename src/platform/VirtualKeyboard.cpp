/*
 * Applies presses and releases to a 256-byte key table whose readers may come less often than its
 * events. A release that arrives before its press was sampled is only noted in letGo_, and Sample
 * carries it out after copying the table.
 */
#include "platform/VirtualKeyboard.h"

#include <cstddef>

namespace {

constexpr uint8_t kDown = 0x80;
constexpr uint8_t kToggle = 0x01;
constexpr int kLeftShift = 160;  // 160..165: left/right Shift, Ctrl, Alt
constexpr int kRightAlt = 165;
constexpr int kGenericShift = 16;

bool IsSided(int code) { return code >= kLeftShift && code <= kRightAlt; }
// Each pair shares one code: 162 and 163 both give 16 + 1 = 17.
int GenericOf(int code) { return kGenericShift + (code - kLeftShift) / 2; }
int OtherSide(int code) { return code ^ 1; }  // 160<->161, 162<->163, 164<->165
bool InTable(int code) { return code > 0 && code <= 255; }  // 0: a key with no code

}  // namespace

void VirtualKeyboard::SetDown(int code, bool down) {
  uint8_t& byte = state_[static_cast<std::size_t>(code)];
  // The toggle bit flips only on the way down: a byte goes 0x00, 0x81 pressed, 0x01 released, 0x80
  // pressed again.
  if (down && !(byte & kDown)) byte = static_cast<uint8_t>((byte ^ kToggle) | kDown);
  if (!down) byte = static_cast<uint8_t>(byte & ~kDown);
}

void VirtualKeyboard::KeyDown(int code) {
  if (!InTable(code)) return;
  const auto at = static_cast<std::size_t>(code);
  if (letGo_[at]) {
    letGo_.reset(at);  // pressed again before the sample: still the one press
    return;
  }
  if (state_[at] & kDown) return;
  SetDown(code, true);
  if (IsSided(code)) SetDown(GenericOf(code), true);
  unsampled_.set(at);
}

void VirtualKeyboard::KeyUp(int code) {
  if (!InTable(code)) return;
  const auto at = static_cast<std::size_t>(code);
  if (unsampled_[at]) {
    letGo_.set(at);
    return;
  }
  Release(code);
}

void VirtualKeyboard::Release(int code) {
  SetDown(code, false);
  // The generic code stays down while the other side is held, so releasing left Shift with right
  // Shift down leaves 16 down.
  if (IsSided(code) && !(state_[static_cast<std::size_t>(OtherSide(code))] & kDown)) SetDown(GenericOf(code), false);
}

std::array<uint8_t, 256> VirtualKeyboard::Sample() {
  // The copy must precede the releases, or a tap would vanish unseen.
  const std::array<uint8_t, 256> sample = state_;
  unsampled_.reset();
  for (int code = 1; code < 256; ++code) {
    if (letGo_[static_cast<std::size_t>(code)]) Release(code);
  }
  letGo_.reset();
  return sample;
}

bool VirtualKeyboard::Down(int code) const {
  if (!InTable(code)) return false;
  const auto at = static_cast<std::size_t>(code);
  return (state_[at] & kDown) && !letGo_[at];
}
