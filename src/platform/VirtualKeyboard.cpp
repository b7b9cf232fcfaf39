/*
 * Turns key events into table bytes. KeyDown and KeyUp drop codes outside 1 to 255, then put the
 * code and, for a sided one, its generic code through SetDown.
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
// 162 and 163 both give 16 + 1 = 17, since the division drops the remainder.
int GenericOf(int code) { return kGenericShift + (code - kLeftShift) / 2; }
int OtherSide(int code) { return code ^ 1; }  // 160<->161, 162<->163, 164<->165

}  // namespace

void VirtualKeyboard::SetDown(int code, bool down) {
  uint8_t& byte = state_[static_cast<std::size_t>(code)];
  // Only a change from up to down flips bit 0: 0x00 becomes 0x81, release leaves 0x01, the next
  // press gives 0x80.
  if (down && !(byte & kDown)) byte = static_cast<uint8_t>((byte ^ kToggle) | kDown);
  if (!down) byte = static_cast<uint8_t>(byte & ~kDown);
}

void VirtualKeyboard::KeyDown(int code) {
  if (code <= 0 || code > 255) return;  // 0: a key with no code
  SetDown(code, true);
  if (IsSided(code)) SetDown(GenericOf(code), true);
}

void VirtualKeyboard::KeyUp(int code) {
  if (code <= 0 || code > 255) return;  // 0: a key with no code
  SetDown(code, false);
  // The generic code stays down while the other side is still held.
  if (IsSided(code) && !(state_[static_cast<std::size_t>(OtherSide(code))] & kDown)) SetDown(GenericOf(code), false);
}
