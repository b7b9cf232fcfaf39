#pragma once
#include "gameplay/Behavior.h"

// The behaviour that does nothing: scenery characters stand still.
class EBehavior : public Behavior {
 public:
  EBehavior() : Behavior(BehaviorType::Scenery) {}
  EBehavior(const EBehavior&) = default;

  Module* Clone() const override { return new EBehavior(*this); }
  void OnEnter() override {}
  void OnUpdate(float) override {}
  void OnExit() override {}

  // The base's keys sit directly in the record, with no "Behavior" node.
  template <class Archive>
  void serialize(Archive& ar) {
    ar(cereal::make_nvp("Module", cereal::base_class<Module>(this)), CEREAL_NVP(behaviorType_));
  }
};
