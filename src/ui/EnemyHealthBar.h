#pragma once
#include "ui/BaseUI.h"

// Every enemy's remaining hitpoints as pips above it: the span between the two
// offsets holds one pip per maximum hitpoint with anchor_.x gaps between them;
// the pips of the hitpoints left stand from the left end.
class EnemyHealthBar : public BaseUI {
 public:
  EnemyHealthBar();

  std::unique_ptr<BaseUI> Clone() const override;  // anchor_ from the file's position_
  void Draw() override;

  template <class Archive>
  void save(Archive& ar) const {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(barStartOffset_),
       CEREAL_NVP(barEndOffset_));
  }
  template <class Archive>
  void load(Archive& ar) {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(barStartOffset_),
       CEREAL_NVP(barEndOffset_));
    CheckBounds({{"barStartOffset_", barStartOffset_, DataBounds::kOffset},
                 {"barEndOffset_", barEndOffset_, DataBounds::kOffset}});
  }

  glm::vec2 anchor_{0.0f, 0.0f};  // x the gap between pips, y their height above the enemy
  float barStartOffset_ = 0.0f;   // span ends relative to the enemy's x, world units
  float barEndOffset_ = 0.0f;
};
