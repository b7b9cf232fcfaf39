#pragma once

// The state numbers of every clickable button.
struct ButtonState {
  enum : int {
    Idle = 0,        // pointer not on the button
    HoverStart = 1,  // pointer just arrived; the hover animation plays
    Hovered = 2,
    Pressed = 3,     // left mouse button held on it
    Clicked = 4,     // released on it; the action runs when this state is left
  };
};
