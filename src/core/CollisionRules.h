#pragma once
#include <functional>

class GameObject;
class SquareCollider;

// What a touch means for the game: the colliders find the touches, the
// gameplay layer installs what they mean at start-up. With none installed a
// touch only moves boxes apart.
struct CollisionRules {
  // The player's movable box touches another box (contact damage, a dash, a
  // spirit that starts to follow).
  std::function<void(SquareCollider& player, SquareCollider& other)> playerTouches;
  // A shot met scenery and stopped there.
  std::function<void(GameObject& shot)> shotMissed;
  // A shot's circle overlaps a circle that is not a shot.
  std::function<void(GameObject& shot, GameObject& target)> shotMeets;
};

// The process-wide rules.
CollisionRules& Collisions();
