/*
 * Tests circles for overlap and turns a projectile's hit into pending damage. OnCollision only
 * leaves damage and state requests on the behaviours involved; they act on these in their own
 * updates. Who fired decides whether a hit counts.
 */
#include "gameplay/CircleCollider.h"

#include <cereal/types/polymorphic.hpp>

#include "core/GameObject.h"
#include "gameplay/EnemyBehavior.h"
#include "gameplay/PlayerBehavior.h"
#include "gameplay/ProjectileBehavior.h"

Module* CircleCollider::Clone() const {
  auto* copy = new CircleCollider(*this);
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
  // Comparing squares avoids a root, and touching counts: radii 30 and 20 with an offset of (30,
  // 40) give 2500 on both sides.
  return reach * reach >= d.x * d.x + d.y * d.y;
}

void CircleCollider::OnCollision(CircleCollider& other) {
  const bool mineIsShot = owner_->NameContains("Projectile");
  // Goes on only when exactly one of the two is a projectile; two shots or two bodies do nothing
  // to each other.
  if (mineIsShot == other.owner_->NameContains("Projectile")) return;
  GameObject* shot = mineIsShot ? owner_ : other.owner_;
  GameObject* target = mineIsShot ? other.owner_ : owner_;
  auto* projectile = shot->GetBehavior<ProjectileBehavior>();
  // A projectile's target_ holds its shooter. Once the shooter has left the object manager, the
  // shot has no effect.
  GameObject* shooter = projectile ? projectile->Target() : nullptr;
  if (!shooter) return;
  if (target->name_ == "Player") {
    auto* player = target->GetBehavior<PlayerBehavior>();
    // Only a Fly's shot hurts the player, and a player in god mode lets it pass without using it
    // up.
    if (shooter->name_ != "Fly" || !player || player->godMode_) return;
    player->pendingDamage_ = projectile->damage_;
    // Stores the id of the shot, not of the shooter.
    player->attacker_ = shot->id_;
    projectile->nextState_ = ProjectileBehavior::kHit;
  } else if (target->name_ == "Basmu" || target->name_ == "Fly") {
    auto* enemy = target->GetBehavior<EnemyBehavior>();
    if (shooter->name_ != "Player" || !enemy) return;
    enemy->nextState_ = EnemyBehavior::kHurt;
    enemy->pendingDamage_ = projectile->damage_;
    projectile->nextState_ = ProjectileBehavior::kHit;
  }
}

CEREAL_REGISTER_TYPE(CircleCollider)
