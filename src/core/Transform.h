#pragma once
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "core/DataBounds.h"
#include "core/JsonForms.h"
#include "core/Module.h"

// Where an object is: position, scale and rotation in the world.
class Transform : public Module {
 public:
  static constexpr ModuleType kType = ModuleType::Transform;

  Transform() : Module(kType) {}
  Transform(const Transform&) = default;

  Module* Clone() const override { return new Transform(*this); }
  void Update(float) override {}

  // translate(position) x rotateZ(rotation) x scale(scale.x, scale.y, 1).
  glm::mat4 GetMatrix() const;

  template <class Archive>
  void serialize(Archive& ar) {
    ar(cereal::make_nvp("Module", cereal::base_class<Module>(this)), CEREAL_NVP(name_), CEREAL_NVP(scale_),
       CEREAL_NVP(rotation_), CEREAL_NVP(onTop_));
    CheckBoundsOnLoad(ar, {{"scale_.x", scale_.x, DataBounds::kScale},
                           {"scale_.y", scale_.y, DataBounds::kScale},
                           {"rotation_", rotation_, DataBounds::kAngle}});
  }

  glm::vec4 position_{0.0f};  // world position; z is a draw depth where used; not saved
  glm::vec4 scale_{0.0f};     // x and y scale the model matrix
  float rotation_ = 0.0f;     // degrees, counter-clockwise
  bool onTop_ = false;        // drawn as an overlay
  std::string name_ = "Transform";
};
