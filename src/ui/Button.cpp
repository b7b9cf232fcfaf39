/*
 * Moves a button through its hover, press and click states and scales it to match. Update first
 * takes the pointer's request into nextState_, then sets scale_ from the current state_. Once a
 * button is set up, the methods here only read state_: entering HoverStart plays the hover
 * animation, leaving it stops that animation, and leaving Clicked runs the action.
 */
#include "ui/Button.h"

#include <cereal/archives/json.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/SoundSystem.h"
#include "graphics/animation/AnimationManager.h"
#include "ui/ButtonActionTable.h"
#include "ui/PointerRule.h"

CEREAL_REGISTER_TYPE(Button)

namespace {

constexpr float kHoverGrowth = 1.05f;
constexpr float kPressShrink = 0.8f;

}  // namespace

Button::Button() {
  state_ = ButtonState::Idle;
  nextState_ = ButtonState::Idle;
  type_ = UIType::Button;
}

void Button::CopyButtonFrom(const Button& other) {
  CopyFileFieldsFrom(other);
  action_ = other.action_;
  width_ = other.width_;
  height_ = other.height_;
  offset_ = other.offset_;
  textureNames_ = other.textureNames_;
  animationTimes_ = other.animationTimes_;
  // Taken from scale_, not baseScale_, so the source must still have its unscaled size: a pressed
  // one would pass on 0.8 of it as the full size.
  baseScale_ = other.scale_;
  timers_ = other.animationTimes_;
  state_ = ButtonState::Idle;
  nextState_ = ButtonState::Idle;
  animationId_ = -1;
}

std::unique_ptr<BaseUI> Button::Clone() const {
  auto copy = std::make_unique<Button>();
  copy->CopyButtonFrom(*this);
  return copy;
}

std::string Button::TextureFor(int state) const { return StateName(textureNames_, state); }

bool Button::Contains(glm::vec2 m) const { return InsideHitBox(position_ + offset_, width_, height_, m); }

void Button::RequestFromPointer() {
  nextState_ = PointerRequest(state_, nextState_, position_ + offset_, width_, height_, focus_);
}

bool Button::SafeChoice() const { return action_ == "PromptNo"; }

void Button::Update(float dt) {
  // Goes first so that a hover timer running out this frame can overwrite the pointer's request
  // with Hovered.
  RequestFromPointer();
  switch (state_) {
    case ButtonState::HoverStart: {
      scale_ = baseScale_;
      if (animationTimes_.empty()) {
        nextState_ = ButtonState::Hovered;
        break;
      }
      if (CountDown(timers_, ButtonState::HoverStart, dt)) {
        nextState_ = ButtonState::Hovered;
        timers_ = animationTimes_;
      }
      break;
    }
    case ButtonState::Hovered:
      scale_ = animationTimes_.empty() ? baseScale_ * kHoverGrowth : baseScale_;
      break;
    case ButtonState::Pressed:
      // Scaled from baseScale_ each frame, so the shrink stays at 0.8 instead of compounding to
      // 0.64 on the second frame.
      scale_ = baseScale_ * kPressShrink;
      break;
    default:  // Idle, Clicked
      scale_ = baseScale_;
      break;
  }
}

void Button::OnEnterState() {
  if (state_ != ButtonState::HoverStart) return;
  if (!textureNames_.empty()) {
    animationId_ = AnimationManager::GetInstance()->Play(TextureFor(ButtonState::HoverStart), 0);
  }
  SoundSystem::GetInstance()->playOneShot("Hover");
}

void Button::OnExitState() {
  if (state_ == ButtonState::HoverStart && !textureNames_.empty()) {
    AnimationManager::GetInstance()->Stop(TextureFor(ButtonState::HoverStart), animationId_);
  } else if (state_ == ButtonState::Clicked) {
    // Waits for the exit, so a PressByKey click, which only sets nextState_, runs its action the
    // same way as a mouse click.
    RunButtonAction(action_);
  }
}

void Button::Draw() { DrawTexture(textureNames_.empty() ? textureName_ : TextureFor(state_)); }
