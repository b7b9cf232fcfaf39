#pragma once
#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "core/DataBounds.h"
#include "gameplay/Behavior.h"

class GameObject;

// An enemy's timed state machine: each action lasts a random time, then a
// one-update choice draws the next by weight while the player is in range.
// target_ is the player.
class EnemyBehavior : public Behavior {
 public:
  static constexpr int kChoose = -1;
  static constexpr int kSpawn = 0;
  static constexpr int kIdle = 1;
  static constexpr int kChase = 2;
  static constexpr int kStrafe = 3;
  static constexpr int kCharge = 4;
  static constexpr int kShoot = 5;
  static constexpr int kRetreat = 6;
  static constexpr int kDeath = 7;
  static constexpr int kAnticipation = 9;
  static constexpr int kHurt = 10;

  static constexpr int kFreezeKey = 79;  // O: freezes and thaws every enemy

  EnemyBehavior() : Behavior(BehaviorType::Enemy) {}
  EnemyBehavior(const EnemyBehavior&) = default;

  Module* Clone() const override { return new EnemyBehavior(*this); }
  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;

  // Velocity towards the target at speed_; returns the distance (0: no target).
  float Chase();
  // Velocity across the line to the target, to strafeSide_; returns the distance.
  float Strafe();
  // Launches one "EnemyProjectile" at the target.
  void ShootProjectile();
  // True when the target lies strictly within range in x and y; false without one.
  bool IsTargetInRange(float range) const;
  // The state the choice picks for a draw r in 0..total-1 with the target in range.
  int PickState(int r) const;
  // Sum of the six weights.
  int TotalWeight() const;

  // Reading refuses weights that are negative or sum to 0 (code 49).
  template <class Archive>
  void serialize(Archive& ar) {
    ar(cereal::make_nvp("Behavior", cereal::base_class<Behavior>(this)), CEREAL_NVP(speed_), CEREAL_NVP(attackDamage_),
       CEREAL_NVP(attackRange_), CEREAL_NVP(dashChargeTime_), CEREAL_NVP(bulletSpeed_), CEREAL_NVP(bulletDamage_),
       CEREAL_NVP(agroRange_), CEREAL_NVP(dashCD_), CEREAL_NVP(behaviorDurationLowerBound_),
       CEREAL_NVP(behaviorDurationUpperBound_), CEREAL_NVP(moveWeight_), CEREAL_NVP(strafeWeight_),
       CEREAL_NVP(idleWeight_), CEREAL_NVP(dashWeight_), CEREAL_NVP(shootWeight_), CEREAL_NVP(retreatWeight_));
    if constexpr (Archive::is_loading::value) CheckWeights();
    namespace db = DataBounds;
    CheckBoundsOnLoad(ar, {{"speed_", speed_, db::kSpeed},
                           {"attackDamage_", static_cast<double>(attackDamage_), db::kCount},
                           {"attackRange_", attackRange_, db::kSize},
                           {"dashChargeTime_", dashChargeTime_, db::kTime},
                           {"bulletSpeed_", bulletSpeed_, db::kSpeed},
                           {"bulletDamage_", static_cast<double>(bulletDamage_), db::kCount},
                           {"agroRange_", agroRange_, db::kSize},
                           {"dashCD_", dashCD_, db::kTime},
                           {"behaviorDurationLowerBound_", behaviorDurationLowerBound_, db::kTime},
                           {"behaviorDurationUpperBound_", behaviorDurationUpperBound_, db::kTime},
                           {"moveWeight_", static_cast<double>(moveWeight_), db::kCount},
                           {"strafeWeight_", static_cast<double>(strafeWeight_), db::kCount},
                           {"idleWeight_", static_cast<double>(idleWeight_), db::kCount},
                           {"dashWeight_", static_cast<double>(dashWeight_), db::kCount},
                           {"shootWeight_", static_cast<double>(shootWeight_), db::kCount},
                           {"retreatWeight_", static_cast<double>(retreatWeight_), db::kCount}});
  }

  glm::vec4 targetPosition_{0.0f};   // aim point caught on entering Anticipation and Shoot
  bool frozen_ = false;              // toggled by the freeze key
  float speed_ = 300.0f;             // chase and strafe speed; the charge runs at three times it
  float attackDamage_ = 0.0f;        // what the player takes on contact
  float attackRange_ = 100.0f;       // kept in the file; nothing reads it
  float dashChargeTime_ = 0.0f;      // kept in the file; nothing reads it
  float bulletSpeed_ = 0.0f;         // of the enemy's shots, units per second
  float bulletDamage_ = 0.0f;        // carried by the enemy's shots
  float spawnTime_ = 1.5f;           // seconds of fading in
  float agroRange_ = 1500.0f;        // the choice acts only with the target strictly closer
  std::int32_t strafeSide_ = 0;      // 0 or 1, drawn on entering Strafe
  std::string animationName_;        // chosen on entering a state
  float pendingDamage_ = 0.0f;       // reported by a hit, applied on entering Hurt
  std::int32_t savedFrame_ = 0;      // the sprite's start frame at the end of the last update
  bool keepFrame_ = false;           // the next moving state carries the frame on
  std::int32_t stateTimer_ = 0;      // the state's timer index in the owner's TimerModule
  float dashCD_ = 0.0f;              // kept in the file; nothing reads it
  float behaviorDurationLowerBound_ = 0.2f;  // a state's random duration, seconds
  float behaviorDurationUpperBound_ = 0.5f;
  std::int32_t moveWeight_ = 50;     // Chase
  std::int32_t strafeWeight_ = 40;   // Strafe
  std::int32_t idleWeight_ = 10;     // Idle
  std::int32_t dashWeight_ = 20;     // Anticipation, then Charge
  std::int32_t shootWeight_ = 0;     // Shoot
  std::int32_t retreatWeight_ = 0;   // Retreat

 private:
  void CheckWeights() const;
  float RandomDuration() const;
  bool IsBasmu() const;
  bool StateTimerOut() const;
  void SendProximity() const;
  void EnterState();
  void EnterHurt();
  void UpdateHurt();
  void UpdateState(float dt);
  void Choose();
  // The sprite's colour alpha; the graphics module is required.
  void SetAlpha(float alpha) const;
};
