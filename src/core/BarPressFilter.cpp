#include "core/BarPressFilter.h"

namespace {

constexpr uint8_t kDownBit = 0x80;
constexpr uint8_t kToggleBit = 0x01;
constexpr int kButtonCodes[] = {1, 2, 4};

}  // namespace

void BarPressFilter::Apply(uint8_t state[256], const std::function<bool()>& pointerOnBar) {
  for (int i = 0; i < 3; ++i) {
    Button& button = buttons_[i];
    uint8_t& byte = state[kButtonCodes[i]];
    const uint8_t read = byte;
    const uint8_t flipped = (read ^ button.raw) & kToggleBit;  // the toggle flips with every press
    const bool began = flipped || ((read & kDownBit) && !(button.raw & kDownBit));
    button.raw = read;
    if (began && !button.hidden && pointerOnBar()) button.hidden = true;
    if (!button.hidden) {
      byte = read ^ button.toggle;
      continue;
    }
    // The byte stays as it was before the press: the states read Up throughout.
    button.toggle ^= flipped;
    byte = static_cast<uint8_t>((read & ~kDownBit) ^ button.toggle);
    if (!(read & kDownBit)) button.hidden = false;
  }
}
