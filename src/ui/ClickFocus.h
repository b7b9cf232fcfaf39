#pragma once
#include "ui/ButtonState.h"
#include "ui/Focusable.h"

// The focus side shared by every element with the button's states and a hit
// box (position_ + offset_): a key press completes a click at once, and the
// pointer is on it while it shows hovered or pressed.
template <class Element>
class ClickFocus : public Focusable {
 public:
  glm::vec2 FocusPoint() const override { return Self().position_ + Self().offset_; }
  void PressByKey() override { static_cast<Element&>(*this).nextState_ = ButtonState::Clicked; }
  bool UnderPointer() const override {
    const int state = Self().state_;
    return state == ButtonState::HoverStart || state == ButtonState::Hovered || state == ButtonState::Pressed;
  }

 private:
  const Element& Self() const { return static_cast<const Element&>(*this); }
};
