#pragma once
#include "gameplay/Behavior.h"

// An enemy's state machine. Holds what collisions, the arrows and the object
// manager exchange with it; its states are filled in with the enemies.
class EnemyBehavior : public Behavior {
 public:
  static constexpr int kCharge = 4;
  static constexpr int kShoot = 5;
  static constexpr int kAnticipation = 9;
  static constexpr int kHurt = 10;

  EnemyBehavior() : Behavior(BehaviorType::Enemy) {}
  EnemyBehavior(const EnemyBehavior&) = default;

  Module* Clone() const override { return new EnemyBehavior(*this); }
  void OnEnter() override {}
  void OnUpdate(float) override {}
  void OnExit() override {}

  float attackDamage_ = 0.0f;    // what the player takes on contact
  float pendingDamage_ = 0.0f;   // reported by a hit, applied on entering Hurt
  std::int32_t stateTimer_ = 0;  // the state's timer index in the owner's TimerModule
};
