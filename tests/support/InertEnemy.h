#pragma once
#include "gameplay/EnemyBehavior.h"

// An enemy whose states do nothing, for tests of what the collision pass
// reports to an enemy (requests, damage) while the frame pass updates it.
class InertEnemy : public EnemyBehavior {
 public:
  Module* Clone() const override { return new InertEnemy(*this); }
  void OnEnter() override {}
  void OnUpdate(float) override {}
  void OnExit() override {}
};
