#pragma once
#include <string>

#include "core/CollisionRules.h"
#include "core/GameObject.h"

// The game's collision categories; an object may belong to several.
enum CollisionCategory : CollisionBits {
  kPlayerCategory = 1u << 0,   // named "Player": its movable box reports what it touches
  kShotCategory = 1u << 1,     // a name holding "Projectile": stops on scenery, hits through circles
  kSpiritCategory = 1u << 2,   // a character whose name holds "Kodama": never pushed back
  kSceneryCategory = 1u << 3,  // scenery with a box: stops shots
};

// The categories of an object of that name and kind.
CollisionBits CollisionCategoryOf(const std::string& name, ObjectType type);

// Gives the object its categories; the game's builders call it once the kind is set.
void AssignCollisionCategory(GameObject& object);

// Which categories take which response (the masks of CollisionRules).
void SetCollisionMasks(CollisionRules& rules);
