#pragma once
#include "gameplay/Behavior.h"

// A projectile's state machine; target_ is its shooter. Holds what collisions
// exchange with it; its flight is filled in with the shooters.
class ProjectileBehavior : public Behavior {
 public:
  static constexpr int kMiss = 1;
  static constexpr int kHit = 2;

  ProjectileBehavior() : Behavior(BehaviorType::Projectile) {}
  ProjectileBehavior(const ProjectileBehavior&) = default;

  Module* Clone() const override { return new ProjectileBehavior(*this); }
  void OnEnter() override {}
  void OnUpdate(float) override {}
  void OnExit() override {}

  float damage_ = 0.0f;  // reported when it hits; set by the shooter
};
