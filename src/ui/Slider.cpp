#include "ui/Slider.h"

#include <algorithm>
#include <cmath>

#include <cereal/archives/json.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/EngineException.h"
#include "core/InputSystem.h"
#include "core/SoundSystem.h"
#include "ui/UIElementFile.h"

CEREAL_REGISTER_TYPE(Slider)

namespace {

constexpr int kLeftMouseButton = 1;
constexpr float kMaxVolume = 2.0f;
constexpr float kKeyStep = kMaxVolume / 10.0f;
constexpr float kStepSlack = 1e-3f;  // a volume this near a tenth counts as on it
constexpr float kFocusGrowth = 1.2f;  // the focused knob, for want of a hover picture

}  // namespace

Slider::Slider() { type_ = UIType::Slider; }

void Slider::CheckTrack() const {
  if (!(startPos_ < endPos_) || !std::isfinite(endPos_ - startPos_)) {
    throw EngineException(kUIElementDataError, "Slider: endPos_ " + std::to_string(endPos_) +
                                                   " must lie right of startPos_ " + std::to_string(startPos_));
  }
}

std::unique_ptr<BaseUI> Slider::Clone() const {
  auto copy = std::make_unique<Slider>();
  copy->CopyFileFieldsFrom(*this);
  copy->audiobus_ = audiobus_;
  copy->Hwidth_ = Hwidth_;
  copy->Hheight_ = Hheight_;
  copy->startPos_ = startPos_;
  copy->endPos_ = endPos_;
  return copy;
}

void Slider::Update(float) {
  audio::Bus* bus = SoundSystem::GetInstance()->GetBus(audiobus_);
  if (!bus) return;
  float volume = 0.0f;
  bus->getVolume(&volume);
  position_.x = startPos_ + volume * 0.5f * (endPos_ - startPos_);

  InputSystem* input = InputSystem::GetInstance();
  const glm::vec2 m = input->GetMouseScreenPosition();
  const KeyState left = input->GetKeyState(kLeftMouseButton);
  if (left == KeyState::Up) dragging_ = false;
  if (std::fabs(m.x - position_.x) <= Hwidth_ && std::fabs(m.y - position_.y) <= Hheight_ && left == KeyState::Held) {
    dragging_ = true;
  }
  if (dragging_) position_.x = m.x;
  position_.x = std::clamp(position_.x, startPos_, endPos_);
  bus->setVolume(std::clamp((position_.x - startPos_) / (endPos_ - startPos_) * kMaxVolume, 0.0f, kMaxVolume));
}

void Slider::Draw() {
  if (focus_ != FocusState::Focused) {
    DrawTexture(textureName_);
    return;
  }
  const glm::vec2 scale = scale_;
  scale_ *= kFocusGrowth;
  DrawTexture(textureName_);
  scale_ = scale;
}

glm::vec2 Slider::FocusPoint() const { return {(startPos_ + endPos_) / 2.0f, position_.y}; }

bool Slider::StepByKey(int direction) {
  if (audio::Bus* bus = SoundSystem::GetInstance()->GetBus(audiobus_)) {
    float volume = 0.0f;
    bus->getVolume(&volume);
    bus->setVolume(SteppedVolume(volume, direction));
  }
  return true;
}

float SteppedVolume(float volume, int direction) {
  const float tenths = volume / kKeyStep;
  const float next = direction > 0 ? std::floor(tenths + kStepSlack) + 1.0f : std::ceil(tenths - kStepSlack) - 1.0f;
  return std::clamp(next * kKeyStep, 0.0f, kMaxVolume);
}
