/*
 * Draws a row of pips over each living enemy, one world sprite per hitpoint left. Pip width
 * depends on the maximum alone, so a loss takes pips off the right end and leaves the others in
 * place.
 */
#include "ui/EnemyHealthBar.h"

#include <cereal/archives/json.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/Transform.h"
#include "gameplay/Hitpoints.h"
#include "ui/EnemyHealthOutline.h"

CEREAL_REGISTER_TYPE(EnemyHealthBar)

EnemyHealthBar::EnemyHealthBar() { type_ = UIType::EnemyHealthBar; }

std::unique_ptr<BaseUI> EnemyHealthBar::Clone() const {
  auto copy = std::make_unique<EnemyHealthBar>();
  copy->CopyFileFieldsFrom(*this);
  copy->anchor_ = position_;
  copy->barStartOffset_ = barStartOffset_;
  copy->barEndOffset_ = barEndOffset_;
  return copy;
}

void EnemyHealthBar::Draw() {
  for (GameObject* object : GameObjectManager::GetInstance()->objects_) {
    if (!object || !IsHealthBarEnemy(*object)) continue;
    const auto* t = object->Get<Transform>();
    const auto* hp = object->Get<Hitpoints>();
    // A maximum of 0 or less must not reach the division below.
    if (!t || !hp || hp->maxHP_ <= 0 || hp->currHP_ <= 0) continue;
    const float max = static_cast<float>(hp->maxHP_);
    // Span less gaps, shared out: offsets -50 and 50, gap 5 and maximum 5 give (100 - 20) / 5 =
    // 16, with pip centres at -42, -21, 0, 21 and 42.
    const float w = (barEndOffset_ - barStartOffset_ - (max - 1.0f) * anchor_.x) / max;
    for (int i = 0; i < hp->currHP_; ++i) {
      const float x = t->position_.x + barStartOffset_ + w / 2.0f + static_cast<float>(i) * (w + anchor_.x);
      DrawWorldTexture(textureName_, TurnedQuad(glm::vec2(x, t->position_.y + anchor_.y), glm::vec2(w / 2.0f, scale_.y)));
    }
  }
}
