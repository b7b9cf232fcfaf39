#pragma once
#include <map>
#include <string>

#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>

#include "ui/BaseUI.h"
#include "ui/ButtonState.h"
#include "ui/ClickFocus.h"

// A clickable menu element that runs its named action once a click completes.
class Button : public BaseUI, public ClickFocus<Button> {
 public:
  Button();

  std::unique_ptr<BaseUI> Clone() const override;
  void Draw() override;
  void OnEnterState() override;  // hover animation and sound
  void Update(float dt) override;
  void OnExitState() override;   // stops the hover animation; runs the action after a click

  // Requests a state from the pointer and the left mouse button alone.
  void RequestFromPointer();
  // Whether the device point lies strictly inside the hit box.
  bool Contains(glm::vec2 point) const;
  bool SafeChoice() const override;  // a prompt's No

  template <class Archive>
  void save(Archive& ar) const {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(action_), CEREAL_NVP(width_),
       CEREAL_NVP(height_), CEREAL_NVP(offset_), CEREAL_NVP(textureNames_), CEREAL_NVP(animationTimes_));
  }
  template <class Archive>
  void load(Archive& ar) {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(action_), CEREAL_NVP(width_),
       CEREAL_NVP(height_), CEREAL_NVP(offset_), CEREAL_NVP(textureNames_), CEREAL_NVP(animationTimes_));
    CheckBounds({{"width_", width_, DataBounds::kSize},
                 {"height_", height_, DataBounds::kSize},
                 {"offset_.x", offset_.x, DataBounds::kOffset},
                 {"offset_.y", offset_.y, DataBounds::kOffset}});
    CheckEachBound("animationTimes_", animationTimes_, DataBounds::kTime);
  }

  glm::vec2 baseScale_{0.0f, 0.0f};  // scale_ as read; the state scalings apply to it
  std::string action_;               // looked up in ButtonActionTable on a click
  float width_ = 0.0f;               // hit box size, device units
  float height_ = 0.0f;
  glm::vec2 offset_{0.0f, 0.0f};     // hit box centre relative to position_
  std::map<int, std::string> textureNames_;  // by state; empty: textureName_ throughout
  std::map<int, float> timers_;              // seconds left, by state
  std::map<int, float> animationTimes_;      // by state; [1] is the hover-start length

 protected:
  // The texture for a state; "" when textureNames_ has none for it.
  std::string TextureFor(int state) const;
  // Copies the fields a button file holds and starts the run-time ones.
  void CopyButtonFrom(const Button& other);
};
