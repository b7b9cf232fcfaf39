#pragma once
#include "gameplay/Behavior.h"

// A spirit's state machine. Holds what collisions and the rescue count
// exchange with it; its states are filled in with the spirits.
class KodamaBehavior : public Behavior {
 public:
  static constexpr int kFollow = 1;

  KodamaBehavior() : Behavior(BehaviorType::Kodama) { state_ = 0; }
  KodamaBehavior(const KodamaBehavior&) = default;

  Module* Clone() const override { return new KodamaBehavior(*this); }
  void OnEnter() override {}
  void OnUpdate(float) override {}
  void OnExit() override {}

  std::int32_t tree_ = 0;  // object id of the spirits' tree (0: none)
  bool rescued_ = false;   // set on entering Rescued
};
