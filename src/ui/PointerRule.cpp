/*
 * Decides from hit box, mouse button and keyboard focus which state a clickable element asks for
 * next, and gives the scale for a state.
 */
#include "ui/PointerRule.h"

#include "core/InputSystem.h"
#include "ui/ButtonState.h"

namespace {

constexpr int kLeftMouseButton = 1;

}  // namespace

bool InsideHitBox(glm::vec2 c, float w, float h, glm::vec2 m) {
  // With w or h at 0 no point is inside, since both comparisons are strict.
  return c.x - w / 2.0f < m.x && m.x < c.x + w / 2.0f && c.y - h / 2.0f < m.y && m.y < c.y + h / 2.0f;
}

int PointerRequest(int state, int request, glm::vec2 centre, float w, float h, FocusState focus) {
  if (focus == FocusState::Unfocused) return ButtonState::Idle;
  // A focused element asks for HoverStart until it is Hovered, then keeps its pending request; the
  // mouse is not read.
  if (focus == FocusState::Focused) return state == ButtonState::Hovered ? request : ButtonState::HoverStart;
  InputSystem* input = InputSystem::GetInstance();
  if (!InsideHitBox(centre, w, h, input->GetMouseScreenPosition())) return ButtonState::Idle;
  if (state != ButtonState::Hovered) request = ButtonState::HoverStart;
  const KeyState left = input->GetKeyState(kLeftMouseButton);
  if (left == KeyState::Held) return ButtonState::Pressed;
  if (left == KeyState::Released) return ButtonState::Clicked;
  return request;
}

float ButtonStateScale(int state) {
  if (state == ButtonState::Hovered) return 1.05f;
  if (state == ButtonState::Pressed) return 0.8f;
  return 1.0f;
}
