#pragma once
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/DataBounds.h"
#include "core/JsonForms.h"
#include "core/Module.h"

// A collision box in the isometric frame u = x/2 + y, v = y - x/2 (a diamond
// on the ground plane).
class SquareCollider : public Module {
 public:
  static constexpr ModuleType kType = ModuleType::SquareCollider;

  SquareCollider() : Module(kType) {}

  // Same name, flags, size and offsets; no owner, enabled, no side.
  Module* Clone() const override;
  void Update(float) override {}

  // The owner's position plus the offsets.
  glm::vec2 Centre() const;

  // Overlap test (touching counts). A non-scenery box against scenery also
  // records the face met, or is nudged 15 units out of a 5-unit band.
  bool IsColliding(SquareCollider& other);
  // This owner's response to overlapping the other's, as the collision rules
  // give it for the two owners' categories.
  void OnCollision(SquareCollider& other);
  // Undoes this movable box's last step against a static box and slides
  // along the face recorded by the last overlapping test, unless the slide
  // ends in a static box it was clear of.
  void PushBack(SquareCollider& staticBox);
  // Whether this box, centred at `centre`, would overlap the other (touching
  // counts; never itself or a disabled box). No side effects.
  bool OverlapsAt(glm::vec2 centre, const SquareCollider& other) const;

  template <class Archive>
  void serialize(Archive& ar) {
    ar(cereal::make_nvp("Module", cereal::base_class<Module>(this)), CEREAL_NVP(name_), CEREAL_NVP(canMove_),
       CEREAL_NVP(destructible_), CEREAL_NVP(width_), CEREAL_NVP(height_), CEREAL_NVP(xOffset_),
       CEREAL_NVP(yOffset_));
    CheckBoundsOnLoad(ar, {{"width_", width_, DataBounds::kSize},
                           {"height_", height_, DataBounds::kSize},
                           {"xOffset_", xOffset_, DataBounds::kOffset},
                           {"yOffset_", yOffset_, DataBounds::kOffset}});
  }

  std::string name_ = "SquareCollider";
  bool canMove_ = false;       // movable boxes are pushed back by static ones
  bool destructible_ = false;  // the player's dash and contact damage apply
  float width_ = 0.0f;         // extent along u
  float height_ = 0.0f;        // extent along v
  float xOffset_ = 0.0f;
  float yOffset_ = 0.0f;
  bool enabled_ = true;        // not saved
  std::int32_t side_ = 0;      // not saved: 0 none, 1 a v-face, 2 a u-face

 private:
  // Hands a touch to the collision rules (damage, a dash, a spirit that follows).
  void ReportPlayerContact(SquareCollider& other);
  void SideOrNudge(glm::vec2 mine, glm::vec2 theirs);
  // Whether the box now overlaps a static box it was clear of at `from`.
  bool SlidesIntoStaticBox(glm::vec2 from) const;
};

class GameObject;

// The object's position with its box offsets added (z and w its own); the
// plain position for an object without a box.
glm::vec4 BoxCentre(const GameObject& object);
