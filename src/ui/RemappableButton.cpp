#include "ui/RemappableButton.h"

#include <algorithm>

#include <cereal/archives/json.hpp>
#include <cereal/types/polymorphic.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "core/EngineException.h"
#include "core/InputSystem.h"
#include "core/PadKeys.h"
#include "core/SoundSystem.h"
#include "gameplay/PlayerObject.h"
#include "graphics/passes/DrawCall.h"
#include "graphics/gl/DrawFunctions.h"
#include "graphics/passes/DrawLayers.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/PictureViewport.h"
#include "ui/Button.h"
#include "ui/PointerRule.h"
#include "ui/TextLabel.h"
#include "ui/UIElementFile.h"
#include "ui/UIManager.h"

CEREAL_REGISTER_TYPE(RemappableButton)

namespace {

const glm::vec4 kWaitingColor(0.2f, 1.0f, 0.5f, 1.0f);
const glm::vec4 kLabelColor(1.0f);
constexpr float kPadLabelDrop = 20.0f;  // pixels below the cap's centre
constexpr float kPadGap = 0.01f;        // device units between the cap and its pad control
constexpr float kPadTextScale = 0.8f;
constexpr float kPadSqueeze = 0.5f;     // the pad label's glyphs at half their width

// The pad's control for a binding slot right of a key cap (centre and width in
// device units), for the controls page while a pad is connected.
void QueuePadLabel(MessageData& label, int slot, glm::vec2 capCentre, float capWidth, LayerType layer) {
  const glm::vec2 pixel = TextPixel(glm::vec2(capCentre.x + capWidth / 2.0f + kPadGap, capCentre.y));
  const glm::vec3 at(pixel.x, pixel.y - kPadLabelDrop, 0.0f);
  const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), at),
                                     glm::vec3(kPadSqueeze * kPadTextScale, kPadTextScale, 1.0f));
  QueueLabel(label, PadKeys::SlotButtonName(slot), kLabelColor, kPadTextScale, model, layer);
}

}  // namespace

RemappableButton::RemappableButton() {
  type_ = UIType::RemappableButton;
  state_ = ButtonState::Idle;
  nextState_ = ButtonState::Idle;
}

void RemappableButton::CheckSlot() const {
  // The lower bound matters as much as the upper: Draw compares the slot only with the number of
  // bindings before indexing.
  if (key_ < 0 || key_ >= kSlots) {
    throw EngineException(kUIElementDataError,
                          "RemappableButton: key slot " + std::to_string(key_) + " is outside 0..6");
  }
}

std::unique_ptr<BaseUI> RemappableButton::Clone() const {
  auto copy = std::make_unique<RemappableButton>();
  copy->CopyFileFieldsFrom(*this);
  copy->key_ = key_;
  copy->width_ = width_;
  copy->height_ = height_;
  copy->offset_ = offset_;
  // The base comes from the current scale, not from baseScale_, which loading leaves at zero.
  // Clone an element before Update has scaled it, or the hover or press factor becomes part of the
  // base.
  copy->baseScale_ = scale_;
  copy->baseTextScale_ = textScale_;
  return copy;
}

void RemappableButton::CaptureKey() {
  const InputSystem* input = InputSystem::GetInstance();
  const std::vector<int> pressed = input->GetPressedKeys();
  if (pressed.empty() && !input->PadBackPressed()) return;
  waitingForKey_ = false;
  const bool escape = std::find(pressed.begin(), pressed.end(), kEscapeKey) != pressed.end();
  // The pad's layout is fixed: a pad press only ends the wait.
  if (input->PadBackPressed() || input->LastInputFromPad() || (escape && key_ != Binding::kPause)) return;
  ApplyKeyBindings(SwapInKey(input->keyBindings_, key_, pressed.front()));
}

void RemappableButton::Update(float) {
  if (waitingForKey_) {
    CaptureKey();
    return;
  }
  nextState_ = PointerRequest(state_, nextState_, position_ + offset_, width_, height_, focus_);
  if (state_ == ButtonState::HoverStart) nextState_ = ButtonState::Hovered;
  const float factor = ButtonStateScale(state_);
  scale_ = baseScale_ * factor;
  textScale_ = baseTextScale_ * factor;
}

void RemappableButton::OnEnterState() {
  if (state_ == ButtonState::HoverStart) SoundSystem::GetInstance()->playOneShot("Hover");
}

void RemappableButton::OnExitState() {
  // Acts on leaving Clicked, one pass after the state was entered, so the wait begins just before
  // that pass calls Update.
  if (state_ == ButtonState::Clicked) waitingForKey_ = true;
}

void RemappableButton::Draw() {
  DrawTexture(textureName_);
  NearerLayer nearer(layer_);
  if (waitingForKey_) {
    DrawKeyLabel("?", kWaitingColor, textScale_);
    return;
  }
  const std::vector<int>& bindings = InputSystem::GetInstance()->keyBindings_;
  const unsigned code = key_ < static_cast<int>(bindings.size()) ? static_cast<unsigned>(bindings[key_]) : 0u;
  DrawKeyLabel(InputSystem::GetKeyName(code), kLabelColor, textScale_);
  if (InputSystem::GetInstance()->PadConnected()) {
    QueuePadLabel(padLabel_, key_, position_ + offset_, width_, LayerFromCode(layer_));
  }
}

glm::mat4 RemappableButton::KeyLabelModel(const std::string& text, float ts) const {
  float factor = 1.0f;
  if (text.size() > 1) {
    const float n = static_cast<float>(text.size());
    factor = (n / 5.0f) * 2.0f * (1.0f / n);
  }
  // The label's ink, not its pen start, sits on the cap's centre, so names of
  // every width (I, W, LMB, SPACE) and the waiting "?" stay on their caps.
  const glm::vec4 ink = TextInkBox(text, factor * ts, ts);
  const glm::vec2 pen = TextPixel(position_) - 0.5f * glm::vec2(ink.x + ink.z, ink.y + ink.w);
  return TurnedQuad(pen, glm::vec2(factor * ts, ts));
}

void RemappableButton::DrawKeyLabel(const std::string& text, const glm::vec4& color, float ts) {
  QueueLabel(label_, text, color, ts, KeyLabelModel(text, ts), LayerFromCode(layer_));
}

KeyBindings SwapInKey(KeyBindings bindings, int slot, int code) {
  if (slot < 0 || slot >= RemappableButton::kSlots) return bindings;
  if (bindings.size() < RemappableButton::kSlots) bindings.resize(RemappableButton::kSlots, 0);
  const auto other = std::find(bindings.begin(), bindings.end(), code);
  if (other != bindings.end()) *other = bindings[slot];
  bindings[slot] = code;
  return bindings;
}

void ApplyKeyBindings(KeyBindings bindings) {
  InputSystem* input = InputSystem::GetInstance();
  input->SetKeyBindings(std::move(bindings));
  // Only the first object of the player's kind is asked, as the game has one.
  if (auto* player = dynamic_cast<PlayerObject*>(FindPlayerObject())) player->SetControls(input->keyBindings_);
}

bool KeyCapWaiting() { return UIManager::GetInstance()->ElementHoldsKeys(); }
