#pragma once
#include "ui/BaseUI.h"

// The dash or shot cooldown bar: grows to the right from a fixed left end as
// the player's cooldown runs out, full while the move is ready.
class ProgressBar : public BaseUI {
 public:
  ProgressBar();

  std::unique_ptr<BaseUI> Clone() const override;
  void Draw() override;
  // Sets the bar's centre and half width from the player's cooldown timer.
  void Update(float dt) override;

  template <class Archive>
  void save(Archive& ar) const {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(barType_),
       CEREAL_NVP(barStartPosition_), CEREAL_NVP(barEndPosition_), CEREAL_NVP(isHorizontal_), CEREAL_NVP(bottomLeft_));
  }
  template <class Archive>
  void load(Archive& ar) {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(barType_),
       CEREAL_NVP(barStartPosition_), CEREAL_NVP(barEndPosition_), CEREAL_NVP(isHorizontal_), CEREAL_NVP(bottomLeft_));
    CheckBounds({{"barStartPosition_.x", barStartPosition_.x, DataBounds::kPosition},
                 {"barStartPosition_.y", barStartPosition_.y, DataBounds::kPosition},
                 {"barEndPosition_.x", barEndPosition_.x, DataBounds::kPosition},
                 {"barEndPosition_.y", barEndPosition_.y, DataBounds::kPosition}});
  }

  int barType_ = -1;  // 0 the dash cooldown, 1 the shot cooldown
  glm::vec2 barStartPosition_{0.0f, 0.0f};  // left end and height, device units
  // Only x counts: the full bar reaches twice as far from the start as this point.
  glm::vec2 barEndPosition_{0.0f, 0.0f};
  bool isHorizontal_ = false;  // kept in the file; no effect
  bool bottomLeft_ = false;    // kept in the file; no effect
};
