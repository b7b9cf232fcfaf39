#pragma once
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/InputSource.h"
#include "platform/VirtualKeyboard.h"

// The keyboard and mouse of a scripted player. The input system samples it once
// at the start of every frame; that sample first runs the frame hook (the
// controller deciding what to press), then applies the presses due by now.
class ScriptedInput : public InputSource {
 public:
  using FrameHook = std::function<void()>;

  explicit ScriptedInput(FrameHook hook) : hook_(std::move(hook)) {}

  bool GetKeyboardState(uint8_t state[256]) override;
  void GetMousePosition(int& x, int& y) override;

  // Holds or releases a key until told otherwise.
  void SetHeld(int code, bool down);
  // Presses a key for a few frames, then lets it go; taps queue up behind each other.
  void Tap(int code, long holdFrames = 2);
  // Whether a queued tap has not been let go yet.
  bool Busy() const { return !pending_.empty(); }
  void MoveMouse(int x, int y);
  glm::ivec2 MouseAt() const { return {mouseX_, mouseY_}; }
  bool IsDown(int code) const { return keyboard_.Down(code & 0xff); }

  long frame_ = 0;  // frames sampled so far

 private:
  struct Change {
    long frame;
    int code;
    bool down;
  };
  void ApplyDue();

  FrameHook hook_;
  VirtualKeyboard keyboard_;
  std::vector<Change> pending_;  // in frame order
  int mouseX_ = 640, mouseY_ = 360;
};
