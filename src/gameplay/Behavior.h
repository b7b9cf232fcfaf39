#pragma once
#include <cstdint>

#include "core/JsonForms.h"
#include "core/Module.h"

// Which behaviour class a record belongs to.
enum class BehaviorType : std::int32_t {
  Player = 0,
  Enemy = 1,
  Kodama = 2,
  Scenery = 3,  // EBehavior
  Projectile = 4,
  ElderKodama = 5,
};

// Base of every state machine. Others request a state by writing nextState_;
// the driver acts on it at this behaviour's next update.
class Behavior : public Module {
 public:
  static constexpr ModuleType kType = ModuleType::Behavior;

  explicit Behavior(BehaviorType type) : Module(kType), behaviorType_(static_cast<std::int32_t>(type)) {}
  ~Behavior() override { target_ = 0; }

  // The state driver: honours the lock, switches at most once, then OnUpdate.
  void Update(float dt) final;

  virtual void OnEnter() = 0;            // the state just switched to
  virtual void OnUpdate(float dt) = 0;   // every update
  virtual void OnExit() = 0;             // the state being left; may redirect nextState_

  // Sets the owner's velocity to zero.
  void StopMovement();

  // The object target_ names, or none once it has left the object manager.
  GameObject* Target() const;

  template <class Archive>
  void serialize(Archive& ar) {
    ar(cereal::make_nvp("Module", cereal::base_class<Module>(this)), CEREAL_NVP(behaviorType_));
  }

  std::int32_t behaviorType_;
  std::int32_t state_ = -1;      // each class numbers its own states; -1 is ordinary
  std::int32_t nextState_ = -1;  // the requested state
  bool stateLocked_ = false;     // while set, requests are discarded
  std::int32_t target_ = 0;      // object id (0: none): the player, or a projectile's shooter

 protected:
  Behavior(const Behavior&) = default;

 private:
  // An animation the entry hook starts then begins at frame 0.
  void RestartOwnerAnimation();
};
