#pragma once
#include <string>

#include "core/GameObject.h"

// Debug overlay of a square collider: every frame it takes the box of the
// object it follows and is drawn over the scene as an isometric diamond.
class DebugObject : public GameObject {
 public:
  // name: the overlay's own object, whose module files give its look. Throws
  // code 49 as every object does.
  DebugObject(const std::string& name, GameObject* target);
  // Follows the target's box; clears its own alive flag once the target is
  // gone, dead or without a box. Code 48 when its own modules are missing.
  void Update(float dt) override;

  int target_;  // the followed object's id
};
