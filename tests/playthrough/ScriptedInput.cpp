/*
 * Turns queued taps and held keys into the key state the game samples. The frame count advances
 * only in the keyboard sample, so queued changes wait for that call.
 */
#include "ScriptedInput.h"

#include <algorithm>

namespace {

// Let go for two frames between taps, so the game always sees the release.
constexpr long kGapFrames = 2;

}  // namespace

bool ScriptedInput::GetKeyboardState(uint8_t state[256]) {
  ++frame_;
  if (hook_) hook_();
  ApplyDue();
  const std::array<uint8_t, 256> sample = keyboard_.Sample();
  std::copy(sample.begin(), sample.end(), state);
  return true;
}

void ScriptedInput::GetMousePosition(int& x, int& y) {
  x = mouseX_;
  y = mouseY_;
}

void ScriptedInput::SetHeld(int code, bool down) {
  if (down == IsDown(code)) return;
  if (down) {
    keyboard_.KeyDown(code);
  } else {
    keyboard_.KeyUp(code);
  }
}

void ScriptedInput::Tap(int code, long holdFrames) {
  // With an empty queue at frame 10, a two-frame tap goes down at 11 and up at 13; a second one
  // queued behind it runs from 15 to 17.
  const long start = pending_.empty() ? frame_ + 1 : pending_.back().frame + kGapFrames;
  pending_.push_back({start, code, true});
  pending_.push_back({start + holdFrames, code, false});
}

void ScriptedInput::MoveMouse(int x, int y) {
  mouseX_ = x;
  mouseY_ = y;
}

void ScriptedInput::ApplyDue() {
  while (!pending_.empty() && pending_.front().frame <= frame_) {
    SetHeld(pending_.front().code, pending_.front().down);
    pending_.erase(pending_.begin());
  }
}
