#include "core/PadKeys.h"

#include <algorithm>
#include <cmath>

#include "core/BindingSlots.h"

namespace {

using namespace Binding;
// Up, Left, Down, Right: the keys the pad's directions press on pages.
constexpr int kArrowKeys[] = {38, 37, 40, 39};

// Codes outside 1..255 are dropped, and a code two controls share is listed once.
void Add(std::vector<int>& codes, bool down, int code) {
  if (down && code > 0 && code < 256 && std::find(codes.begin(), codes.end(), code) == codes.end()) {
    codes.push_back(code);
  }
}

// The stick (dead-zoned, y down, as the pad reports it) or the d-pad pressing
// the codes for Up, Left, Down and Right.
void AddDirections(std::vector<int>& codes, const PadState& pad, const int ways[4]) {
  const glm::vec2 stick = PadKeys::DeadZoned(pad.leftX, pad.leftY);
  Add(codes, stick.y < -PadKeys::kDirection || pad.Down(PadButton::DpadUp), ways[0]);
  Add(codes, stick.x < -PadKeys::kDirection || pad.Down(PadButton::DpadLeft), ways[1]);
  Add(codes, stick.y > PadKeys::kDirection || pad.Down(PadButton::DpadDown), ways[2]);
  Add(codes, stick.x > PadKeys::kDirection || pad.Down(PadButton::DpadRight), ways[3]);
}

}  // namespace

const char* PadKeys::SlotButtonName(int slot) {
  // Short enough to sit between a cap and the next column; the d-pad does the same as the stick.
  static const char* const kNames[kSlots] = {"LS up", "LS left", "LS down", "LS right", "LT/LB", "RT/RB", "Start"};
  return slot >= 0 && slot < kSlots ? kNames[slot] : "";
}

glm::vec2 PadKeys::DeadZoned(float x, float y) {
  const float length = std::sqrt(x * x + y * y);
  // This also keeps a stick at rest, with length 0, away from the division below.
  if (length <= kDeadZone) return {0.0f, 0.0f};
  // A stick at (0.625, 0) gives (0.625 - 0.25) / 0.75 = 0.5, so (0.5, 0). A diagonal longer than 1
  // is capped at length 1.
  const float scaled = std::min(1.0f, (length - kDeadZone) / (1.0f - kDeadZone));
  return glm::vec2(x, y) * (scaled / length);
}

std::vector<int> PadKeys::DownCodes(const PadState& pad, const std::vector<int>& bindings, Mode mode) {
  std::vector<int> codes;
  if (!pad.connected) return codes;
  Add(codes, pad.Down(PadButton::A), kSpaceBarKey);
  if (bindings.size() < kSlots) return codes;
  Add(codes, pad.Down(PadButton::Start), bindings[kPause]);
  if (mode == Mode::Pages) {
    AddDirections(codes, pad, kArrowKeys);
    return codes;
  }
  const int walks[4] = {bindings[kUp], bindings[kLeft], bindings[kDown], bindings[kRight]};
  AddDirections(codes, pad, walks);
  Add(codes, pad.leftTrigger > kTriggerDown || pad.Down(PadButton::LeftShoulder), bindings[kDash]);
  Add(codes, pad.rightTrigger > kTriggerDown || pad.Down(PadButton::RightShoulder), bindings[kShoot]);
  return codes;
}

void PadKeys::Apply(const PadState& pad, const std::vector<int>& bindings, Mode mode, uint8_t state[256]) {
  const std::vector<int> down = DownCodes(pad, bindings, mode);
  for (int code : held_) {
    if (std::find(down.begin(), down.end(), code) == down.end()) keys_.KeyUp(code);
  }
  for (int code : down) keys_.KeyDown(code);
  held_ = down;
  const auto pad_bytes = keys_.Sample();
  for (size_t code = 0; code < pad_bytes.size(); ++code) {
    const uint8_t k = state[code], p = pad_bytes[code];
    state[code] = static_cast<uint8_t>(((k | p) & 0x80) | ((k ^ p) & 0x01));
  }
}
