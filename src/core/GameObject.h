#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "core/Module.h"

// The kind of a game object.
enum class ObjectType : std::int32_t {
  PlayerObject = 0,
  IObject = 1,  // scenery with a box collider
  EObject = 2,  // scenery without colliders
  NPCObject = 3,
  Debug = 4,    // collider overlays
};

// A named object with an ordered list of modules. Every object starts with
// Physics, Transform, GraphicsModule and TimerModule, in that order.
class GameObject {
 public:
  // Builds the base modules; code 49 when the Transform or Graphics file is missing.
  explicit GameObject(const std::string& name);
  virtual ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  virtual void Update(float dt) = 0;

  // The first module of that kind in list order, or none.
  Module* GetModule(ModuleType type) const;

  // The first module of T's kind as a T. The kind decides the class for every
  // module class that carries kType, so no checked cast is needed.
  template <class T>
  T* Get() const {
    return static_cast<T*>(GetModule(T::kType));
  }

  // The first Behavior module when it is a T, else none.
  template <class T>
  T* GetBehavior() const {
    return dynamic_cast<T*>(GetModule(ModuleType::Behavior));
  }

  // Sets owner_ and appends; the object owns the module from now on.
  void AddModule(Module* module);

  // Writes a starting position: the Transform and Physics' old translation, so
  // a push-back before the first step restores this place, not the origin.
  void SetStartPosition(const glm::vec4& position);

  // The Transform's position; (0,0,0,0) for an object without one.
  glm::vec4 Position() const;

  // Case-sensitive substring test on the name.
  bool NameContains(std::string_view word) const { return name_.find(word) != std::string::npos; }

  std::int32_t id_;
  ObjectType type_ = ObjectType::EObject;
  std::string name_;
  std::vector<Module*> modules_;  // owned, emitters too (a deleted emitter leaves its manager)
  bool alive_ = true;             // cleared: deleted at the next object update
  bool onScreen_ = false;         // set by the object manager's culling
  // The collision categories it belongs to (CollisionRules), given by its builder.
  std::uint32_t collisionCategory_ = 0;

 protected:
  // Every module's update, in list order (the scenery kinds' whole update).
  void UpdateModules(float dt);

 private:
  void ReleaseModules();
};

// Numbers objects from 1 again, as in a fresh process (tests).
void ResetObjectIds();
