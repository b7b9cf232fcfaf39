#pragma once
#include <list>
#include <map>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "core/ISystem.h"
#include "graphics/animation/VFXData.h"

class Transform;

// One live effect.
struct VFXInstance {
  int id_ = 0;
  std::string anim_;     // animation and texture name
  int animationId_ = 0;  // instance in the AnimationManager
  glm::mat4 transform_{1.0f};
  // The object whose Transform the effect follows, by id (kNoObject: none). An
  // id looked up each update survives the object's deletion.
  int follow_ = 0;
  glm::vec4 rotatedOffset_{0.0f};  // the definition's offset turned by the effect's angle
  glm::vec4 extraOffset_{0.0f};
};

// The "VFX Manager" engine system: one-shot animated sprites placed in the
// world, each removed when its animation ends.
class VFXManager : public ISystem {
 public:
  static constexpr int kNoObject = 0;  // object ids start at 1

  static VFXManager* GetInstance();  // created on first use; reads "Data/VFX/"
  static void DestroyInstance();     // deletes it and clears the global pointer

  void Initialize() override {}
  void Update(float dt) override;
  void Draw() override;

  // Adds the definitions of every file of the folder; the first file to define
  // a name wins. A file that cannot be opened throws code 70.
  void LoadVFX(const std::string& folder);

  // A flat effect at the depth of layer 6; it never follows (the argument is
  // kept for callers). fadeIn: alpha rises from 0 to 1 over half a second.
  int CreateVFX(const std::string& name, glm::vec4 pos, float scale, Transform* follow, bool fadeIn);
  // An isometric effect turned by angle (radians), sorted by its y position,
  // following the object that owns follow (none: it stays where it is made).
  int CreateIsoVFX(const std::string& name, glm::vec4 pos, float scale, float angle,
                   const Transform* follow, glm::vec4 extraOffset);
  int CreateIsoVFX(const std::string& name, glm::vec4 pos, float scale, float angle,
                   int followObjectId, glm::vec4 extraOffset);
  // Removes every live effect and fade timer; their animations are not stopped.
  void ClearVFX();

  std::map<std::string, VFXData> definitions_;
  std::list<VFXInstance> active_;  // creation order
  std::map<int, float> fades_;     // fade-in seconds by animation instance id
  int nextId_ = 0;

 private:
  VFXManager();
  const VFXData& FindDefinition(const std::string& name, bool isometric, const char* function,
                                const char* missingLine, const char* wrongKindLine) const;
  int Append(VFXInstance instance);
  static VFXManager* instance_;
};
