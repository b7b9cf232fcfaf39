#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <glm/vec4.hpp>

#include "core/DataBounds.h"
#include "core/JsonForms.h"
#include "core/Module.h"
#include "graphics/passes/ObjectLook.h"

// The compass facing of a velocity angle in degrees ("E", "NE", ... "SE"), on
// the sector edges 22/67/112/157 and -23/-67/-112/-157; "" for NaN.
std::string FacingFromAngle(float degrees);

// What an object looks like: its texture, the animation it plays (with the
// facing suffix for eight-direction objects) and its colour.
class GraphicsModule : public Module {
 public:
  static constexpr ModuleType kType = ModuleType::GraphicsModule;

  GraphicsModule() : Module(kType) {}
  GraphicsModule(const GraphicsModule&) = default;
  GraphicsModule& operator=(const GraphicsModule&) = default;

  Module* Clone() const override { return new GraphicsModule(*this); }
  // An eight-direction object that turned restarts its animation in the new facing.
  void Update(float dt) override;
  // Stops the animation it plays.
  void OwnerDestroyed() override;

  // Starts baseName (+ facing) from the frame the previous animation reached,
  // or from startFrame_ when useStartFrame_ is set. Does not stop the previous one.
  void PlayAnimation(const std::string& baseName);
  void StopAnimation();  // stops the current animation and forgets its name
  void SetDirection(const std::string& facing);  // sets all three facings
  // The facing of the owner's velocity; a zero velocity keeps the last one.
  std::string GetDirectionFromVelocity();

  template <class Archive>
  void serialize(Archive& ar) {
    ar(cereal::make_nvp("Module", cereal::base_class<Module>(this)), CEREAL_NVP(name_),
       CEREAL_NVP(textureName_), CEREAL_NVP(meshName_), CEREAL_NVP(animations_),
       CEREAL_NVP(numDirections_));
    CheckBoundsOnLoad(ar, {{"numDirections_", static_cast<double>(numDirections_), DataBounds::kDirections}});
  }

  std::string name_ = "Graphics";
  std::string textureName_;              // drawn (frame 0) while no animation plays
  std::string meshName_ = "square1x1";   // kept; drawing always uses the unit quad
  std::vector<std::string> animations_;  // kept; nothing reads it
  int32_t animationId_ = 0;              // instance of currentAnimation_
  int32_t startFrame_ = 0;               // frame the next PlayAnimation starts at
  bool reverseFacing_ = false;           // face against the velocity
  bool useStartFrame_ = false;           // the next PlayAnimation keeps startFrame_
  std::string currentAnimation_;         // full name playing; "" when none
  std::string requestedAnimation_;       // last base name asked for
  std::string previousFacing_ = "N";
  std::string facing_ = "N";
  std::string newFacing_ = "N";
  glm::vec4 color_{1.0f, 1.0f, 1.0f, 1.0f};  // multiplied into the sprite; alpha also scales the shadow
  int32_t numDirections_ = 0;                // 8: one animation per facing
  ObjectLook look_;                          // given by the object's builder; not saved
};
