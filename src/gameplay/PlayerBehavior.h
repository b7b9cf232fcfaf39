#pragma once
#include <glm/vec4.hpp>

#include "gameplay/Behavior.h"

// The player's state machine. Holds what collisions and the object manager
// exchange with it; its states are filled in with the player's controls.
class PlayerBehavior : public Behavior {
 public:
  static constexpr int kDash = 4;

  PlayerBehavior() : Behavior(BehaviorType::Player) {}
  PlayerBehavior(const PlayerBehavior&) = default;

  Module* Clone() const override { return new PlayerBehavior(*this); }
  void OnEnter() override {}
  void OnUpdate(float) override {}
  void OnExit() override {}

  float dashDamage_ = 0.0f;        // dealt to a destructible enemy while dashing
  float pendingDamage_ = 0.0f;     // reported by a hit, applied on entering Hurt
  std::int32_t attacker_ = 0;      // object id of the reporter (0: none)
  glm::vec4 respawnPoint_{0.0f};   // set when the spirits' tree is added
  bool godMode_ = false;           // no damage reported to the player
};
