#pragma once
#include "core/GameObject.h"

// Scenery with a box collider.
class IObject : public GameObject {
 public:
  // Code 49 when the object's SquareCollider file is missing or holds another class.
  explicit IObject(const std::string& name);

  void Update(float dt) override { UpdateModules(dt); }
};
