#pragma once
#include <array>

#include <glm/vec2.hpp>

// What the keys (and the pad, through its arrow keys and A) ask of the menu
// focus in one frame.
struct NavInput {
  int move = 0;          // -1 back (Up, Shift+Tab), +1 on (Down, Tab)
  int sideways = 0;      // -1 Left, +1 Right
  bool press = false;    // Return or Space
  bool pointer = false;  // the mouse moved
  bool click = false;    // a mouse button went down (in the level, maybe the pad's trigger shooting)
};

// Reads the input system's keys for the menus once a frame. A held arrow
// repeats after kRepeatDelay, every kRepeatInterval, in real time (the
// menus run while the game is paused).
class MenuKeys {
 public:
  static constexpr float kRepeatDelay = 0.4f;
  static constexpr float kRepeatInterval = 0.1f;

  NavInput Read(float realDt);

 private:
  bool Fires(int arrow, float realDt);  // arrow 0..3: Left, Up, Right, Down
  bool MouseMoved();
  std::array<float, 4> held_{};  // seconds each arrow has been held
  glm::ivec2 lastMouse_{0, 0};  // window pixels: a new window size moves no mouse
  bool mouseSeen_ = false;
};
