#pragma once
#include <cstdint>
#include <functional>

class GameObject;
class SquareCollider;

// A set of collision categories, one bit each. Every object carries its own
// (GameObject::collisionCategory_), given by whoever builds it; what the bits
// stand for is the business of the layer that fills CollisionRules.
using CollisionBits = std::uint32_t;

// What one box does about overlapping another.
enum class BoxResponse {
  kNone,
  kStopFirst,    // the first is a shot that met what stops shots: it stops and misses
  kStopSecond,   // the same, the second being the shot
  kReportTouch,  // the first moves and reports its touches (and does nothing else)
  kPushSecond,   // the first stands still and pushes the second, which moves, back
};

// What a touch means for the game: the colliders find the touches and ask the
// masks below which response the two categories take; the gameplay layer
// fills masks and responses at start-up. With none installed a touch only
// moves boxes apart.
struct CollisionRules {
  // Shots: their box stops on a box of stopsShots, their circle meets every
  // circle that is no shot.
  CollisionBits shots = 0;
  CollisionBits stopsShots = 0;
  CollisionBits reportsTouches = 0;  // a movable box of these reports what it touches
  CollisionBits neverPushed = 0;     // a movable box of these is never pushed back

  // The player's movable box touches another box (contact damage, a dash, a
  // spirit that starts to follow).
  std::function<void(SquareCollider& player, SquareCollider& other)> playerTouches;
  // A shot met scenery and stopped there.
  std::function<void(GameObject& shot)> shotMissed;
  // A shot's circle overlaps a circle that is not a shot.
  std::function<void(GameObject& shot, GameObject& target)> shotMeets;

  // The first box's response to overlapping the second, by category and mobility.
  BoxResponse BoxResponseOf(CollisionBits first, bool firstMoves, CollisionBits second, bool secondMoves) const;
  // Whether exactly one of two overlapping circles is a shot.
  bool ShotMeetsTarget(CollisionBits first, CollisionBits second) const;
};

// The process-wide rules.
CollisionRules& Collisions();
