#pragma once
#include <cstdint>
#include <string>

#include "core/DataBounds.h"
#include "gameplay/Behavior.h"

// A projectile's short life: it flies until its life time is over or it hits
// something, fizzles out or stops on a hit, and removes itself. target_ is its
// shooter; the projectile also goes as soon as the shooter is gone.
class ProjectileBehavior : public Behavior {
 public:
  static constexpr int kFlying = 0;
  static constexpr int kMiss = 1;
  static constexpr int kHit = 2;
  static constexpr int kDone = 3;

  ProjectileBehavior() : Behavior(BehaviorType::Projectile) {}
  ProjectileBehavior(const ProjectileBehavior&) = default;

  Module* Clone() const override { return new ProjectileBehavior(*this); }
  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;

  template <class Archive>
  void serialize(Archive& ar) {
    ar(cereal::make_nvp("Behavior", cereal::base_class<Behavior>(this)), CEREAL_NVP(lifeTime_),
       CEREAL_NVP(fadeTime_), CEREAL_NVP(hitTime_));
    CheckBoundsOnLoad(ar, {{"lifeTime_", lifeTime_, DataBounds::kTime},
                           {"fadeTime_", fadeTime_, DataBounds::kTime},
                           {"hitTime_", hitTime_, DataBounds::kTime}});
  }

  std::string animationName_;  // the animation of the current state
  std::int32_t lifeTimer_ = 0;  // timer indices in the owner's TimerModule, filled by NPCObject
  std::int32_t fadeTimer_ = 0;
  std::int32_t hitTimer_ = 0;
  float lifeTime_ = 0.0f;  // seconds of flight before the shot counts as a miss
  float fadeTime_ = 0.0f;  // how long a missed shot stays before it is removed
  float hitTime_ = 0.0f;   // length of the hit timer
  float damage_ = 0.0f;    // reported when it hits; set by the shooter

 private:
  // The hit's sound and effect, chosen by who fired the shot.
  void AnnounceHit() const;
  bool TimerOut(std::int32_t index) const;
  void Remove() const;
};
