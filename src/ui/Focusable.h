#pragma once
#include <glm/vec2.hpp>

// How an element follows the menu focus this frame: by the pointer as
// always, or, while the keys or the pad lead, as the focused one (shown as
// hovered) or as one the focus is not on (shown idle, whatever the pointer does).
enum class FocusState { Pointer, Focused, Unfocused };

// A menu element the keys and the pad can reach: buttons, tick boxes, key
// caps and sliders. The focus navigator sets focus_ before the element's update.
class Focusable {
 public:
  virtual ~Focusable() = default;

  // Where it sits on the page, in device coordinates: the focus order reads these.
  virtual glm::vec2 FocusPoint() const = 0;
  // Return, Space or the pad's A on it.
  virtual void PressByKey() {}
  // Left (-1) or Right (+1) on it; false when it takes no such step, so the focus moves instead.
  virtual bool StepByKey(int direction) {
    (void)direction;
    return false;
  }
  // It takes every key for now (a key cap waiting for its new key).
  virtual bool HoldsKeys() const { return false; }
  // The pointer is on it, so keys taking over from the mouse start here.
  virtual bool UnderPointer() const { return false; }
  // A page's focus starts here rather than on its first element (a prompt's No).
  virtual bool SafeChoice() const { return false; }

  FocusState focus_ = FocusState::Pointer;
};
