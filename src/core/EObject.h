#pragma once
#include "core/GameObject.h"

// Scenery without colliders: the base modules, updated in list order.
class EObject : public GameObject {
 public:
  explicit EObject(const std::string& name) : GameObject(name) { type_ = ObjectType::EObject; }

  void Update(float dt) override { UpdateModules(dt); }
};
