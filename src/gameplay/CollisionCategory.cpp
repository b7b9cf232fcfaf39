/*
 * Sorts objects into collision categories by name and kind, and tells the collision rules which
 * categories take which response.
 */
#include "gameplay/CollisionCategory.h"

namespace {

bool Holds(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

}  // namespace

CollisionBits CollisionCategoryOf(const std::string& name, ObjectType type) {
  CollisionBits bits = 0;
  // The whole name must match here, while the next test takes a part: "PlayerProjectile" is a shot
  // and not the player.
  if (name == "Player") bits |= kPlayerCategory;
  if (Holds(name, "Projectile")) bits |= kShotCategory;
  if (type == ObjectType::NPCObject && Holds(name, "Kodama")) bits |= kSpiritCategory;
  if (type == ObjectType::IObject) bits |= kSceneryCategory;
  return bits;
}

void AssignCollisionCategory(GameObject& object) {
  object.collisionCategory_ = CollisionCategoryOf(object.name_, object.type_);
}

void SetCollisionMasks(CollisionRules& rules) {
  rules.shots = kShotCategory;
  rules.stopsShots = kSceneryCategory;
  rules.reportsTouches = kPlayerCategory;
  rules.neverPushed = kSpiritCategory;
}
