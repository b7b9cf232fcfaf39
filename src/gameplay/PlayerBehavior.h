#pragma once
#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "core/DataBounds.h"
#include "gameplay/Behavior.h"

class GraphicsModule;
class PlayerObject;
class TimerModule;

// The player's state machine: idle, run, hurt, death, dash and respawn. The
// player object's input requests Idle, Run, Hurt and Dash; Hurt, Death and
// Respawn end by themselves.
class PlayerBehavior : public Behavior {
 public:
  static constexpr int kIdle = 0;
  static constexpr int kRun = 1;
  static constexpr int kHurt = 2;
  static constexpr int kDeath = 3;
  static constexpr int kDash = 4;
  static constexpr int kRespawn = 6;

  PlayerBehavior() : Behavior(BehaviorType::Player) {}
  PlayerBehavior(const PlayerBehavior&) = default;

  Module* Clone() const override { return new PlayerBehavior(*this); }
  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;

  // The dash's speed curve: fast at the start, slowing as the dash timer runs out.
  void UpdateDashVelocity();

  template <class Archive>
  void serialize(Archive& ar) {
    ar(cereal::make_nvp("Behavior", cereal::base_class<Behavior>(this)), CEREAL_NVP(dashTime_),
       CEREAL_NVP(dashSpeed_), CEREAL_NVP(dashCooldown_), CEREAL_NVP(shootCooldown_), CEREAL_NVP(bulletSpeed_),
       CEREAL_NVP(deathTime_), CEREAL_NVP(IFramesTime_), CEREAL_NVP(dashDamage_), CEREAL_NVP(bulletDamage_));
    namespace db = DataBounds;
    CheckBoundsOnLoad(ar, {{"dashTime_", dashTime_, db::kTime},
                           {"dashSpeed_", dashSpeed_, db::kSpeed},
                           {"dashCooldown_", dashCooldown_, db::kTime},
                           {"shootCooldown_", shootCooldown_, db::kTime},
                           {"bulletSpeed_", bulletSpeed_, db::kSpeed},
                           {"deathTime_", deathTime_, db::kTime},
                           {"IFramesTime_", IFramesTime_, db::kTime},
                           {"dashDamage_", static_cast<double>(dashDamage_), db::kCount},
                           {"bulletDamage_", static_cast<double>(bulletDamage_), db::kCount}});
  }

  // Timer indices in the owner's TimerModule, filled by the player object.
  // stateTimer_ times Hurt and Respawn and always names the dash timer.
  int stateTimer_ = 0;
  int dashTimer_ = 0;           // the dash's length; also the input lock
  int dashCooldownTimer_ = 0;
  int shootCooldownTimer_ = 0;
  int iFramesTimer_ = 0;        // invulnerability after a hit
  int deathTimer_ = 0;

  float dashCooldown_ = 1.0f;  // seconds
  float shootCooldown_ = 0.0f;
  float dashTime_ = 0.0f;
  float deathTime_ = 0.0f;  // also scales the death and respawn fades
  float IFramesTime_ = 0.0f;
  float dashSpeed_ = 0.0f;    // factor of the dash speed curve
  float bulletSpeed_ = 0.0f;  // world units per second
  float dashDamage_ = 0.0f;   // dealt to a destructible enemy while dashing
  float bulletDamage_ = 0.0f;
  float pendingDamage_ = 0.0f;        // reported by a hit, applied on entering Hurt
  std::int32_t attacker_ = 0;         // object id of the reporter (0: none)
  glm::vec4 respawnPoint_{0.0f, 0.0f, 0.0f, 1.0f};  // set when the spirits' tree is added
  std::string animationName_;         // owner's name + the state's suffix
  glm::vec4 dashDirection_{0.0f};     // the dash aim times the walking speed
  bool godMode_ = false;              // no damage reported to the player; shots x5
  std::int32_t footstepMaterial_ = 0;  // last surface sent to the footsteps: 0 grass, 1 dirt

 private:
  void EnterIdle();
  void EnterRun();
  void EnterHurt();
  void EnterDeath();
  void EnterDash();
  void EnterRespawn();
  void UpdateRun();
  void UpdateHurt();
  void UpdateDeath();
  void UpdateDashTint();
  void UpdateRespawn();
  // Every entry ends by starting animationName_ from frame 0's setting.
  void PlayStateAnimation();
  // The knock-back direction: away from a living attacker, else against the facing.
  glm::vec4 KnockBackDirection();
  void SetInputEnabled(bool enabled);
  void SetAlpha(float alpha);
  void SetCircleEnabled(bool enabled);
  TimerModule* Timers() const;
  GraphicsModule* Graphics() const;
  PlayerObject* Player() const;
  float Remaining(int timer) const;
};

// The full-screen dark quad of the death and respawn fades, at the fade layer.
void PushScreenFade(float alpha);
