#include "ui/Slider.h"

#include <algorithm>
#include <cmath>

#include <cereal/archives/json.hpp>
#include <cereal/types/polymorphic.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "core/EngineException.h"
#include "core/InputSystem.h"
#include "core/SoundSystem.h"
#include "graphics/passes/DrawCall.h"
#include "graphics/gl/DrawFunctions.h"
#include "graphics/passes/DrawLayers.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/PictureViewport.h"
#include "ui/TextLabel.h"
#include "ui/UIElementFile.h"

CEREAL_REGISTER_TYPE(Slider)

namespace {

constexpr int kLeftMouseButton = 1;
constexpr float kMaxVolume = 2.0f;
constexpr float kPercentScale = 0.7f;    // glyph scale: between the page's labels and its hints
constexpr float kPercentGap = 6.0f;      // reference pixels between the value and the knob at 0
const glm::vec4 kPercentColor(1.0f);     // the page labels' white
// The second effects bus: its knob lies on the effects bus's own, which shows the row's value.
constexpr int kSecondEffectsBus = 10;
constexpr float kKeyStep = kMaxVolume / 10.0f;
constexpr float kStepSlack = 1e-3f;  // a volume this near a tenth counts as on it
constexpr float kFocusGrowth = 1.2f;  // the focused knob, for want of a hover picture

}  // namespace

Slider::Slider() { type_ = UIType::Slider; }

void Slider::CheckTrack() const {
  // The negated comparison also rejects NaN ends, and the second test rejects an infinite length.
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
  // Without a bus the knob stays put and cannot be dragged.
  if (!bus) return;
  float volume = 0.0f;
  bus->getVolume(&volume);
  // On a track from -0.5 to 0.5, volume 1 puts the knob at 0. This must precede the grab test,
  // which measures from the knob.
  position_.x = startPos_ + volume * 0.5f * (endPos_ - startPos_);

  InputSystem* input = InputSystem::GetInstance();
  const glm::vec2 m = input->GetMouseScreenPosition();
  const KeyState left = input->GetKeyState(kLeftMouseButton);
  if (left == KeyState::Up) dragging_ = false;
  if (std::fabs(m.x - position_.x) <= Hwidth_ && std::fabs(m.y - position_.y) <= Hheight_ && left == KeyState::Held) {
    dragging_ = true;
  }
  // Once grabbed, the knob follows the pointer even outside the grab box, until the button reads
  // Up; the clamp below holds it on the track.
  if (dragging_) position_.x = m.x;
  position_.x = std::clamp(position_.x, startPos_, endPos_);
  bus->setVolume(std::clamp((position_.x - startPos_) / (endPos_ - startPos_) * kMaxVolume, 0.0f, kMaxVolume));
}

std::string Slider::PercentText(float volume) {
  const long percent = std::lround(std::clamp(volume, 0.0f, kMaxVolume) * 100.0f);
  return std::to_string(percent) + "%";
}

void Slider::Draw() {
  DrawKnob();
  audio::Bus* bus = SoundSystem::GetInstance()->GetBus(audiobus_);
  if (!bus || audiobus_ == kSecondEffectsBus) return;  // no volume, or another slider shows it
  float volume = 0.0f;
  bus->getVolume(&volume);
  DrawPercent(volume);
}

// Right-aligned where the knob stops at 0, so the value never meets the knob
// or the row's label, and centred on the track's height.
void Slider::DrawPercent(float volume) {
  const std::string text = PercentText(volume);
  const glm::vec4 ink = TextInkBox(text, kPercentScale, kPercentScale);
  const glm::vec2 right = TextPixel(glm::vec2(startPos_ - Hwidth_, position_.y));
  const glm::vec2 pen(right.x - kPercentGap - ink.z, right.y - 0.5f * (ink.y + ink.w));
  const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(pen, 0.0f)),
                                     glm::vec3(kPercentScale, kPercentScale, 1.0f));
  NearerLayer nearer(layer_);
  QueueLabel(percent_, text, kPercentColor, kPercentScale, model, LayerFromCode(layer_));
}

void Slider::DrawKnob() {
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
