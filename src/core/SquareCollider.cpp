/*
 * Tests boxes for overlap in the skewed u/v frame and carries out the response the collision rules
 * choose for a pair. IsColliding records in side_ which face was met, and PushBack later reads it
 * to choose which part of the velocity to cancel, so the test has to run before the response.
 * Player touches and missed shots go out through hooks in Collisions(), which are skipped when
 * unset.
 */
#include "core/SquareCollider.h"

#include <iostream>

#include <cereal/types/polymorphic.hpp>

#include "core/CollisionRules.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/Physics.h"
#include "core/Transform.h"

namespace {

bool WithinFive(float d) { return -5.0f < d && d < 5.0f; }

bool IsScenery(const GameObject* object) { return object->type_ == ObjectType::IObject; }

// A projectile that met scenery stops and misses.
void StopProjectile(GameObject* projectile) {
  if (Physics* physics = projectile->Get<Physics>()) physics->velocity_ = glm::vec4(0.0f);
  if (Collisions().shotMissed) Collisions().shotMissed(*projectile);
}

}  // namespace

// The copy has no owner, so it overlaps nothing until it is given one.
Module* SquareCollider::Clone() const {
  auto* copy = new SquareCollider(*this);
  copy->owner_ = nullptr;
  copy->enabled_ = true;
  copy->side_ = 0;
  return copy;
}

glm::vec4 BoxCentre(const GameObject& object) {
  glm::vec4 p = object.Position();
  if (const auto* box = object.Get<SquareCollider>()) {
    p.x += box->xOffset_;
    p.y += box->yOffset_;
  }
  return p;
}

glm::vec2 SquareCollider::Centre() const {
  const glm::vec4 p = owner_->Position();
  return {p.x + xOffset_, p.y + yOffset_};
}

bool SquareCollider::OverlapsAt(glm::vec2 a, const SquareCollider& other) const {
  // The owner checks come first because Centre reads the owner's position.
  if (&other == this || !enabled_ || !other.enabled_ || !owner_ || !other.owner_) return false;
  const glm::vec2 b = other.Centre();
  const float uA = a.x / 2 + a.y, vA = a.y - a.x / 2;
  const float uB = b.x / 2 + b.y, vB = b.y - b.x / 2;
  // Strict comparisons make touching count: for 100 by 100 boxes at (0, 0) and (100, 50), u is 0
  // and 100, so the edges meet at 50, and v is 0 for both.
  return !(uA - width_ / 2 > uB + other.width_ / 2 || vA - height_ / 2 > vB + other.height_ / 2 ||
           uB - other.width_ / 2 > uA + width_ / 2 || vB - other.height_ / 2 > vA + height_ / 2);
}

bool SquareCollider::IsColliding(SquareCollider& other) {
  if (!owner_ || !OverlapsAt(Centre(), other)) return false;
  const glm::vec2 a = Centre();
  const glm::vec2 b = other.Centre();
  // Cleared only on an overlap, so a miss leaves the last recorded face in place.
  side_ = 0;
  if (!IsScenery(owner_) && IsScenery(other.owner_)) SideOrNudge(a, b);
  return true;
}

void SquareCollider::SideOrNudge(glm::vec2 mine, glm::vec2 theirs) {
  float dx = theirs.x - mine.x;
  const float dy = theirs.y - mine.y;
  if (!WithinFive(dx) && !WithinFive(dy)) {
    if (dx > 0) {
      side_ = mine.y <= theirs.y ? 2 : 1;
    } else {
      side_ = mine.y > theirs.y ? 2 : 1;
    }
    return;
  }
  // Nearly level centres give no clear face, so the box steps away sideways and side_ stays 0: a
  // gap of 3 becomes 18. With equal x neither line moves it.
  if (WithinFive(dy)) {
    if (theirs.x > mine.x) mine.x -= 15;
    if (mine.x > theirs.x) mine.x += 15;
  }
  // Measured again, so a box just moved sideways is out of the band and does not move in y as
  // well.
  dx = theirs.x - mine.x;
  if (WithinFive(dx)) {
    if (theirs.y > mine.y) mine.y -= 15;
    if (mine.y > theirs.y) mine.y += 15;
  }
  Transform* transform = owner_->Get<Transform>();
  transform->position_.x = mine.x - xOffset_;
  transform->position_.y = mine.y - yOffset_;
}

void SquareCollider::OnCollision(SquareCollider& other) {
  switch (Collisions().BoxResponseOf(owner_->collisionCategory_, canMove_, other.owner_->collisionCategory_,
                                     other.canMove_)) {
    case BoxResponse::kStopFirst: return StopProjectile(owner_);
    case BoxResponse::kStopSecond: return StopProjectile(other.owner_);
    case BoxResponse::kReportTouch: return ReportPlayerContact(other);
    // Here this box is the obstacle; the other one moves and uses its own side_.
    case BoxResponse::kPushSecond: return other.PushBack(*this);
    case BoxResponse::kNone: return;
  }
}

void SquareCollider::ReportPlayerContact(SquareCollider& other) {
  if (Collisions().playerTouches) Collisions().playerTouches(*this, other);
}

void SquareCollider::PushBack(SquareCollider& staticBox) {
  if (canMove_ && staticBox.canMove_) return;
  Transform* transform = owner_->Get<Transform>();
  Physics* physics = owner_->Get<Physics>();
  if (!transform || !physics) return;
  transform->position_ = {physics->oldTranslation_.x, physics->oldTranslation_.y, 0.0f, 1.0f};
  if (side_ == 0) return;
  std::cout << side_ << "\n";
  const glm::vec4 v = physics->velocity_;
  if (v.x > 800 || v.y > 800) return;
  float vU = v.x / 2 + v.y;
  float vV = v.y - v.x / 2;
  if (side_ == 1) vV = 0;
  if (side_ == 2) vU = 0;
  // Back from u/v with x = u - v and y = (u + v) / 2. A velocity of (100, 0) has u 50 and v -50;
  // with side_ 1 the v part goes and (50, 25) remains.
  physics->velocity_ = {vU - vV, (vU + vV) / 2, v.z, v.w};
  const glm::vec2 restored = Centre();
  physics->Update(unscaledDt);
  // Asked before the next test, whose nudge or response may move the box again.
  const bool blocked = SlidesIntoStaticBox(restored);
  if (IsColliding(staticBox)) OnCollision(staticBox);
  if (blocked) transform->position_ = {physics->oldTranslation_.x, physics->oldTranslation_.y, 0.0f, 1.0f};
}

// The face is guessed from the centres, which is wrong near a long wall's
// ends (the "slide" heads into the wall), and a slide can end in the next
// piece of a wall, whose turn may have passed: kept up, either walks the mover
// through. Boxes it already stood in do not count, so it can still work free.
bool SquareCollider::SlidesIntoStaticBox(glm::vec2 from) const {
  const glm::vec2 to = Centre();
  for (const GameObject* object : GameObjectManager::GetInstance()->objects_) {
    const auto* box = object->Get<SquareCollider>();
    if (box && !box->canMove_ && OverlapsAt(to, *box) && !OverlapsAt(from, *box)) return true;
  }
  return false;
}

CEREAL_REGISTER_TYPE(SquareCollider)
