#pragma once
#include "core/DataBounds.h"
#include "gameplay/Behavior.h"

// The elder spirit: carries its tuning only. Nothing requests a state of it,
// so it stands where it was placed.
class ElderKodamaBehavior : public Behavior {
 public:
  ElderKodamaBehavior() : Behavior(BehaviorType::ElderKodama) {}
  ElderKodamaBehavior(const ElderKodamaBehavior&) = default;

  Module* Clone() const override { return new ElderKodamaBehavior(*this); }
  void OnEnter() override {}
  void OnUpdate(float) override {}
  void OnExit() override {}

  template <class Archive>
  void serialize(Archive& ar) {
    ar(cereal::make_nvp("Behavior", cereal::base_class<Behavior>(this)), CEREAL_NVP(speed_), CEREAL_NVP(followRange_));
    CheckBoundsOnLoad(ar, {{"speed_", speed_, DataBounds::kSpeed}, {"followRange_", followRange_, DataBounds::kSize}});
  }

  float speed_ = 300.0f;
  float followRange_ = 300.0f;
};
