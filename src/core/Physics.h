#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "core/JsonForms.h"
#include "core/Module.h"

// Explicit Euler motion of the owner's Transform.
class Physics : public Module {
 public:
  static constexpr ModuleType kType = ModuleType::Physics;

  Physics() : Module(kType) {}
  Physics(const Physics&) = default;

  Module* Clone() const override { return new Physics(*this); }
  // Saves the position, then moves it by the velocity the step began with.
  void Update(float dt) override;

  template <class Archive>
  void serialize(Archive& ar) {
    ar(cereal::make_nvp("Module", cereal::base_class<Module>(this)), CEREAL_NVP(name_), CEREAL_NVP(acceleration_),
       CEREAL_NVP(velocity_), CEREAL_NVP(oldTranslation_));
  }

  glm::vec4 acceleration_{0.0f};    // units per second squared
  glm::vec4 velocity_{0.0f};        // units per second
  glm::vec4 oldTranslation_{0.0f};  // the position before the last step
  std::string name_ = "Physics";
};
