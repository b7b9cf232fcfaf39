#pragma once
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "core/InputSystem.h"
#include "graphics/passes/DrawLayers.h"
#include "graphics/text/MessageData.h"
#include "ui/BaseUI.h"
#include "ui/ClickFocus.h"

// One row of the controls page: shows the key bound to its control slot and,
// once clicked, binds the next key or mouse button pressed to that slot, for
// the input system and the player at once. A key another slot had goes to
// that slot in exchange. Esc, the pad's B or any pad press ends the wait and
// keeps the old key; only the Pause slot takes Esc as its key.
class RemappableButton : public BaseUI, public ClickFocus<RemappableButton> {
 public:
  static constexpr int kSlots = 7;  // the slots of the input bindings

  RemappableButton();

  std::unique_ptr<BaseUI> Clone() const override;
  void Draw() override;
  void OnEnterState() override;  // the hover sound
  void Update(float dt) override;
  void OnExitState() override;   // a finished click starts the wait for a key
  bool HoldsKeys() const override { return waitingForKey_; }

  // Queues a text label one layer nearer than the button, centred on it.
  void DrawKeyLabel(const std::string& text, const glm::vec4& color, float textScale);
  // The label's model in reference pixels: its ink centred on the button's
  // centre, squeezed to 0.4 of its width beyond one character.
  glm::mat4 KeyLabelModel(const std::string& text, float textScale) const;

  template <class Archive>
  void save(Archive& ar) const {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(key_), CEREAL_NVP(width_),
       CEREAL_NVP(height_), CEREAL_NVP(offset_));
  }
  // A slot outside 0..6 is refused: it would index past the bindings.
  template <class Archive>
  void load(Archive& ar) {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(key_), CEREAL_NVP(width_),
       CEREAL_NVP(height_), CEREAL_NVP(offset_));
    CheckBounds({{"width_", width_, DataBounds::kSize},
                 {"height_", height_, DataBounds::kSize},
                 {"offset_.x", offset_.x, DataBounds::kOffset},
                 {"offset_.y", offset_.y, DataBounds::kOffset}});
    CheckSlot();
  }

  int key_ = 0;  // slot: 0 Up, 1 Left, 2 Down, 3 Right, 4 Dash, 5 Shoot, 6 Pause
  float width_ = 0.0f;  // hit box size, device units
  float height_ = 0.0f;
  glm::vec2 offset_{0.0f, 0.0f};  // hit box centre relative to position_
  glm::vec2 baseScale_{0.0f, 0.0f};
  float textScale_ = 1.4f;
  float baseTextScale_ = 1.4f;
  bool waitingForKey_ = false;  // a click was made; the next pressed code is taken

 private:
  void CheckSlot() const;
  // Takes the lowest pressed code into the slot, or cancels (see the class).
  void CaptureKey();
  MessageData label_;     // lives until the queue has drawn it
  MessageData padLabel_;  // its pad control, while a pad is connected; likewise
};

// The bindings with `code` in `slot`; a slot that had the code takes the
// slot's old one, so no two actions share a key. Short lists are padded with 0.
KeyBindings SwapInKey(KeyBindings bindings, int slot, int code);

// Hands the bindings to the input system and to the player, if there is one.
void ApplyKeyBindings(KeyBindings bindings);

// Whether a key cap on a live layer waits for a key: the keys then go to it,
// not to the pages or the pause key.
bool KeyCapWaiting();
