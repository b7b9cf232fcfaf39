/*
 * Draws one frame sprite at a fixed offset from each enemy, whatever its hitpoints, and holds the
 * test of which objects count as enemies, which the health bar uses too.
 */
#include "ui/EnemyHealthOutline.h"

#include <cereal/archives/json.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/Transform.h"

CEREAL_REGISTER_TYPE(EnemyHealthOutline)

bool IsHealthBarEnemy(const GameObject& object) {
  if (object.type_ != ObjectType::NPCObject) return false;
  // front() on an empty string is undefined, hence the '\0'; a nameless character passes the test
  // below and counts as an enemy.
  const char first = object.name_.empty() ? '\0' : object.name_.front();
  return first != 'K' && first != 'P' && first != 'E';
}

EnemyHealthOutline::EnemyHealthOutline() {
  type_ = UIType::EnemyHealthOutline;
  state_ = 0;
  nextState_ = 0;
}

std::unique_ptr<BaseUI> EnemyHealthOutline::Clone() const {
  auto copy = std::make_unique<EnemyHealthOutline>();
  copy->CopyFileFieldsFrom(*this);
  // The file's position_ serves as an offset from the enemy, not as a screen position.
  copy->anchor_ = position_;
  return copy;
}

void EnemyHealthOutline::Draw() {
  for (GameObject* object : GameObjectManager::GetInstance()->objects_) {
    if (!object || !IsHealthBarEnemy(*object)) continue;
    const auto* t = object->Get<Transform>();
    if (!t) continue;
    DrawWorldTexture(textureName_, TurnedQuad(glm::vec2(t->position_) + anchor_, scale_));
  }
}
