/*
 * Runs the on/off switch: Update reads the pointer and requests a state, and the click takes
 * effect in OnExitState, when the button leaves Clicked. That hook relies on state_ still holding
 * the state being left, so the caller must replace it only afterwards.
 */
#include "ui/ToggleButton.h"

#include <optional>

#include <cereal/archives/json.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/SoundSystem.h"
#include "ui/ButtonState.h"
#include "ui/PointerRule.h"
#include "ui/ToggleActions.h"

CEREAL_REGISTER_TYPE(ToggleButton)

ToggleButton::ToggleButton() {
  type_ = UIType::ToggleButton;
  state_ = ButtonState::Idle;
  nextState_ = ButtonState::Idle;
}

std::unique_ptr<BaseUI> ToggleButton::Clone() const {
  auto copy = std::make_unique<ToggleButton>();
  copy->CopyFileFieldsFrom(*this);
  copy->action_ = action_;
  copy->width_ = width_;
  copy->height_ = height_;
  copy->offset_ = offset_;
  copy->filled_ = filled_;
  // Update multiplies this kept size by the state's factor; scaling scale_ itself would compound
  // frame after frame.
  copy->baseScale_ = scale_;
  return copy;
}

void ToggleButton::Update(float) {
  if (const std::optional<bool> state = ToggleState(action_)) toggled_ = *state;
  nextState_ = PointerRequest(state_, nextState_, position_ + offset_, width_, height_, focus_);
  if (state_ == ButtonState::HoverStart) nextState_ = ButtonState::Hovered;
  scale_ = baseScale_ * ButtonStateScale(state_);
}

void ToggleButton::OnEnterState() {
  if (state_ == ButtonState::HoverStart) SoundSystem::GetInstance()->playOneShot("Hover");
}

void ToggleButton::OnExitState() {
  if (state_ != ButtonState::Clicked) return;
  const bool wasOn = toggled_;
  toggled_ = !wasOn;
  // The old value picks the table and the new one is passed: a click on an unticked toggle runs
  // ToggleOnActions with true.
  RunToggleAction(wasOn ? ToggleOffActions : ToggleOnActions, action_, toggled_);
}

void ToggleButton::Draw() {
  DrawTexture(textureName_);
  if (!toggled_) return;
  NearerLayer nearer(layer_);
  DrawTexture(filled_);
}
