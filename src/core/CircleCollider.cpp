/*
 * Tests hit circles against each other and hands a touch between a shot and a non-shot to the
 * collision rules. Centres are worked out from the owner's position at each call, so a moved owner
 * needs no refresh.
 */
#include "core/CircleCollider.h"

#include <cereal/types/polymorphic.hpp>

#include "core/CollisionRules.h"
#include "core/GameObject.h"

Module* CircleCollider::Clone() const {
  auto* copy = new CircleCollider(*this);
  // The copy constructor brings the owner pointer along; it stays null until AddModule sets the
  // new one.
  copy->owner_ = nullptr;
  copy->enabled_ = true;
  return copy;
}

glm::vec4 CircleCentre(const GameObject& object) {
  glm::vec4 p = object.Position();
  if (const auto* circle = object.Get<CircleCollider>()) {
    p.x += circle->xOffset_;
    p.y += circle->yOffset_;
  }
  return p;
}

glm::vec2 CircleCollider::Centre() const {
  const glm::vec4 p = owner_->Position();
  return {p.x + xOffset_, p.y + yOffset_};
}

bool CircleCollider::Overlaps(const CircleCollider& other) const {
  if (!enabled_ || !other.enabled_) return false;
  const glm::vec2 d = other.Centre() - Centre();
  const float reach = radius_ + other.radius_;
  // Compares squares to spare a root: radii 3 and 2 against offsets 3 and 4 give 25 >= 25, a
  // touch.
  return reach * reach >= d.x * d.x + d.y * d.y;
}

void CircleCollider::OnCollision(CircleCollider& other) {
  const CollisionRules& rules = Collisions();
  if (!rules.ShotMeetsTarget(owner_->collisionCategory_, other.owner_->collisionCategory_)) return;
  const bool mineIsShot = (owner_->collisionCategory_ & rules.shots) != 0;
  GameObject* shot = mineIsShot ? owner_ : other.owner_;
  GameObject* target = mineIsShot ? other.owner_ : owner_;
  if (rules.shotMeets) rules.shotMeets(*shot, *target);
}

CEREAL_REGISTER_TYPE(CircleCollider)
