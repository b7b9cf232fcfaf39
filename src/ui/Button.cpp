#include "ui/Button.h"

#include <cereal/archives/json.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/InputSystem.h"
#include "core/SoundSystem.h"
#include "graphics/AnimationManager.h"
#include "ui/ButtonActions.h"

CEREAL_REGISTER_TYPE(Button)

namespace {

constexpr int kLeftMouseButton = 1;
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

std::string Button::TextureFor(int state) const {
  auto it = textureNames_.find(state);
  return it == textureNames_.end() ? std::string() : it->second;
}

bool Button::Contains(glm::vec2 m) const {
  const glm::vec2 c = position_ + offset_;
  return c.x - width_ / 2.0f < m.x && m.x < c.x + width_ / 2.0f && c.y - height_ / 2.0f < m.y &&
         m.y < c.y + height_ / 2.0f;
}

void Button::RequestFromPointer() {
  InputSystem* input = InputSystem::GetInstance();
  if (!Contains(input->GetMouseScreenPosition())) {
    nextState_ = ButtonState::Idle;
    return;
  }
  if (state_ != ButtonState::Hovered) nextState_ = ButtonState::HoverStart;
  const KeyState left = input->GetKeyState(kLeftMouseButton);
  if (left == KeyState::Held) {
    nextState_ = ButtonState::Pressed;
  } else if (left == KeyState::Released) {
    nextState_ = ButtonState::Clicked;
  }
}

void Button::Update(float dt) {
  RequestFromPointer();
  switch (state_) {
    case ButtonState::HoverStart: {
      scale_ = baseScale_;
      if (animationTimes_.empty()) {
        nextState_ = ButtonState::Hovered;
        break;
      }
      auto timer = timers_.find(ButtonState::HoverStart);
      const float left = timer == timers_.end() ? 0.0f : timer->second;
      timers_[ButtonState::HoverStart] = left - dt;
      if (left <= 0.0f) {
        nextState_ = ButtonState::Hovered;
        timers_ = animationTimes_;
      }
      break;
    }
    case ButtonState::Hovered:
      scale_ = animationTimes_.empty() ? baseScale_ * kHoverGrowth : baseScale_;
      break;
    case ButtonState::Pressed:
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
    RunButtonAction(action_);
  }
}

void Button::Draw() { DrawTexture(textureNames_.empty() ? textureName_ : TextureFor(state_)); }
