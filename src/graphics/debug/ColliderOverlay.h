#pragma once
// What the two collider overlays share: finding their target by id and their
// own modules.
#include "core/Module.h"

class GameObject;
class Transform;
class Physics;

// The id an overlay keeps for its target (the "no object" id for none).
int TargetIdOf(const GameObject* target);

// The overlay's own first Transform; code 48 when it is missing.
Transform& OverlayTransform(GameObject& overlay);

// The modules an overlay copies between: its own and its target's.
struct OverlayPose {
  Transform* own = nullptr;
  Physics* ownPhysics = nullptr;
  const Transform* target = nullptr;
  const Physics* targetPhysics = nullptr;
};

// The first step of each overlay's update: the target's collider of that kind
// with the modules to copy between. When the target is gone, dead or lacks
// the collider, its Transform or its Physics, the overlay's alive flag is
// cleared and the result is none. Code 48 when the overlay lacks its own
// Transform or Physics.
const Module* FollowCollider(GameObject& overlay, int targetId, ModuleType kind, OverlayPose& pose);

// Moves the overlay onto the collider: the target's position plus the offset
// at depth -1, the given scale, the target's rotation, velocity and acceleration.
void CopyColliderPose(const OverlayPose& pose, float xOffset, float yOffset, float scaleX, float scaleY);
