#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/DataBounds.h"
#include "core/JsonForms.h"
#include "core/Module.h"

// A hit circle: projectiles hit characters through it.
class CircleCollider : public Module {
 public:
  static constexpr ModuleType kType = ModuleType::CircleCollider;

  CircleCollider() : Module(kType) {}

  // Same name, flags, radius and offsets; no owner, enabled.
  Module* Clone() const override;
  void Update(float) override {}

  // The owner's position plus the offsets.
  glm::vec2 Centre() const;
  // Both enabled and the circles overlap; touching counts.
  bool Overlaps(const CircleCollider& other) const;
  // A shot touching anything that is not a shot, in either order of the pair
  // (by the owners' categories): what it means is the collision rules' shotMeets.
  void OnCollision(CircleCollider& other);

  template <class Archive>
  void serialize(Archive& ar) {
    ar(cereal::make_nvp("Module", cereal::base_class<Module>(this)), CEREAL_NVP(name_), CEREAL_NVP(canMove_),
       CEREAL_NVP(destructible_), CEREAL_NVP(radius_), CEREAL_NVP(xOffset_), CEREAL_NVP(yOffset_));
    CheckBoundsOnLoad(ar, {{"radius_", radius_, DataBounds::kSize},
                           {"xOffset_", xOffset_, DataBounds::kOffset},
                           {"yOffset_", yOffset_, DataBounds::kOffset}});
  }

  std::string name_ = "CircleCollider";
  bool canMove_ = false;       // kept; no circle operation reads it
  bool destructible_ = false;  // kept; no circle operation reads it
  bool enabled_ = true;        // not saved
  float radius_ = 0.0f;
  float xOffset_ = 0.0f;
  float yOffset_ = 0.0f;
};

class GameObject;

// The object's position with its circle offsets added (z and w its own); the
// plain position for an object without a circle.
glm::vec4 CircleCentre(const GameObject& object);
