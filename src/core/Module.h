#pragma once
#include <cstdint>

class GameObject;

// The kind of a module; every module class sets its own in its constructor.
enum class ModuleType : std::int32_t {
  Physics = 0,
  Transform = 1,
  SquareCollider = 2,
  CircleCollider = 3,
  Behavior = 4,  // every behaviour class
  TimerModule = 5,
  GraphicsModule = 6,
  Emitter = 7,
  Hitpoints = 8,
  EditorModule = 9,
};

// One part of a game object. Saved as the empty record "Module": {}.
class Module {
 public:
  explicit Module(ModuleType type) : type_(type) {}
  virtual ~Module() = default;

  virtual Module* Clone() const = 0;  // a new heap copy of the same class
  virtual void Hook1() {}              // unused extension point
  virtual void Update(float dt) = 0;
  virtual void Hook2() {}              // unused extension point
  // The owning object is being destroyed (not called for clones or loose modules).
  virtual void OwnerDestroyed() {}

  template <class Archive>
  void serialize(Archive&) {}

  ModuleType type_;
  GameObject* owner_ = nullptr;  // not owning; set by whoever attaches the module

 protected:
  Module(const Module&) = default;
  Module& operator=(const Module&) = default;
};
