#pragma once
#include <cstdint>

#include "core/DataBounds.h"
#include "core/JsonForms.h"
#include "core/Module.h"

// A character's health: plain data written by the behaviours.
class Hitpoints : public Module {
 public:
  static constexpr ModuleType kType = ModuleType::Hitpoints;

  Hitpoints() : Module(kType) {}
  Hitpoints(const Hitpoints&) = default;

  Module* Clone() const override { return new Hitpoints(*this); }
  // Records the change since the last call, then clamps.
  void Update(float dt) override;

  // First down to maxHP_, then up to minHP_ (so minHP_ wins when above maxHP_).
  void Clamp();
  // Dead at or below minHP_.
  bool IsDead() const { return minHP_ >= currHP_; }

  template <class Archive>
  void serialize(Archive& ar) {
    ar(cereal::make_nvp("Module", cereal::base_class<Module>(this)), CEREAL_NVP(currHP_), CEREAL_NVP(prevHP_),
       CEREAL_NVP(deltaHP_), CEREAL_NVP(minHP_), CEREAL_NVP(maxHP_));
    CheckBoundsOnLoad(ar, {{"currHP_", static_cast<double>(currHP_), DataBounds::kCount},
                           {"prevHP_", static_cast<double>(prevHP_), DataBounds::kCount},
                           {"deltaHP_", static_cast<double>(deltaHP_), DataBounds::kChange},
                           {"minHP_", static_cast<double>(minHP_), DataBounds::kCount},
                           {"maxHP_", static_cast<double>(maxHP_), DataBounds::kCount}});
  }

  std::int32_t currHP_ = 0;
  std::int32_t prevHP_ = 0;
  std::int32_t deltaHP_ = 0;
  std::int32_t minHP_ = 0;
  std::int32_t maxHP_ = 0;
};
