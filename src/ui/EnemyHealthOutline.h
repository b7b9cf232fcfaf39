#pragma once
#include "ui/BaseUI.h"

class GameObject;

// Whether the object gets an enemy's health widgets: a non-player character
// whose name does not begin with "K", "P" or "E" (spirits, shots, the elder).
bool IsHealthBarEnemy(const GameObject& object);

// The frame of every enemy's health bar: one world sprite per enemy, at the
// enemy's position plus anchor_.
class EnemyHealthOutline : public BaseUI {
 public:
  EnemyHealthOutline();

  std::unique_ptr<BaseUI> Clone() const override;  // anchor_ from the file's position_
  void Draw() override;

  template <class Archive>
  void save(Archive& ar) const {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)));
  }
  template <class Archive>
  void load(Archive& ar) {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)));
  }

  glm::vec2 anchor_{0.0f, 0.0f};  // sprite centre relative to the enemy, world units
};
