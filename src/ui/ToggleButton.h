#pragma once
#include <string>

#include <cereal/types/string.hpp>

#include "ui/BaseUI.h"
#include "ui/ClickFocus.h"

// An on/off switch: reacts to the pointer like a button, draws its filled_
// overlay while on, and on each click flips and runs its action from
// ToggleOnActions or ToggleOffActions. A "Fullscreen" toggle shows the
// window's mode, whatever changed it; a "Tutorial" toggle is ticked while the
// next Play starts with the tutorial.
class ToggleButton : public BaseUI, public ClickFocus<ToggleButton> {
 public:
  ToggleButton();

  std::unique_ptr<BaseUI> Clone() const override;
  void Draw() override;
  void OnEnterState() override;  // the hover sound
  void Update(float dt) override;
  void OnExitState() override;   // flips and runs the action after a click

  template <class Archive>
  void save(Archive& ar) const {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(action_), CEREAL_NVP(width_),
       CEREAL_NVP(height_), CEREAL_NVP(offset_), CEREAL_NVP(filled_));
  }
  template <class Archive>
  void load(Archive& ar) {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(action_), CEREAL_NVP(width_),
       CEREAL_NVP(height_), CEREAL_NVP(offset_), CEREAL_NVP(filled_));
    CheckBounds({{"width_", width_, DataBounds::kSize},
                 {"height_", height_, DataBounds::kSize},
                 {"offset_.x", offset_.x, DataBounds::kOffset},
                 {"offset_.y", offset_.y, DataBounds::kOffset}});
  }

  glm::vec2 baseScale_{0.0f, 0.0f};  // scale_ as read
  std::string action_;               // looked up in both toggle tables
  float width_ = 0.0f;               // hit box size, device units
  float height_ = 0.0f;
  glm::vec2 offset_{0.0f, 0.0f};     // hit box centre relative to position_
  std::string filled_;               // overlay texture while on
  bool toggled_ = false;             // not saved
};
