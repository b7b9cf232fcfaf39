#pragma once
#include <string>

#include "core/GameObject.h"

// Debug overlay of a circle collider, drawn over the scene.
class CircleObject : public GameObject {
 public:
  CircleObject(const std::string& name, GameObject* target);  // throws code 49 as every object does
  // Follows the target's circle; clears its own alive flag once the target is
  // gone, dead or without a circle. Code 48 when its own modules are missing.
  void Update(float dt) override;

  int target_;  // the followed object's id
};
