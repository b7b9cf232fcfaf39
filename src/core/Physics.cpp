/*
 * Moves the owner's Transform by one step, and does nothing without an owner or a Transform.
 */
#include "core/Physics.h"

#include <cereal/types/polymorphic.hpp>

#include "core/GameObject.h"
#include "core/Transform.h"

void Physics::Update(float dt) {
  Transform* transform = owner_ ? owner_->Get<Transform>() : nullptr;
  if (!transform) return;
  oldTranslation_ = transform->position_;
  // With velocity 2, acceleration 10 and dt 0.1 the position moves by 0.2, and velocity 3 counts
  // from the next step.
  const glm::vec4 startVelocity = velocity_;
  velocity_ += acceleration_ * dt;
  transform->position_ += startVelocity * dt;
}

CEREAL_REGISTER_TYPE(Physics)
