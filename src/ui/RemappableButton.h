#pragma once
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "graphics/passes/DrawLayers.h"
#include "graphics/text/MessageData.h"
#include "ui/BaseUI.h"
#include "ui/ClickFocus.h"

// One row of the controls page: shows the key bound to its control slot and,
// once clicked, binds the next key or mouse button pressed to that slot, for
// the input system and the player at once.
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
  // Takes the lowest pressed code into the slot, for the input system and the player.
  void CaptureKey();
  MessageData label_;     // lives until the queue has drawn it
  MessageData padLabel_;  // its pad control, while a pad is connected; likewise
};

// Queues the pad's control for a binding slot right of a key cap (centre and
// width in device units), for the controls page while a pad is connected.
void QueuePadLabel(MessageData& label, int slot, glm::vec2 capCentre, float capWidth, LayerType layer);
