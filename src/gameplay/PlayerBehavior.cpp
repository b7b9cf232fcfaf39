/*
 * Runs the player's states by dispatching on state_ when a state is entered, updated and left.
 * States ask for a change through nextState_ and measure their length with timers in the owner's
 * TimerModule. A hit must leave pendingDamage_ and attacker_ before Hurt is entered, because its
 * entry consumes the damage and works out the knock-back. Lethal damage leads from Hurt through
 * Death and Respawn back to Idle, with sprite alpha and screen fade handed over between the last
 * two.
 */
#include "gameplay/PlayerBehavior.h"

#include <cmath>
#include <iostream>

#include <cereal/types/polymorphic.hpp>

#include "core/CircleCollider.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/Physics.h"
#include "core/SoundSystem.h"
#include "core/SquareCollider.h"
#include "core/TimerModule.h"
#include "core/Transform.h"
#include "gameplay/EncounterManager.h"
#include "gameplay/FloorMaterial.h"
#include "gameplay/Hitpoints.h"
#include "gameplay/PlayerObject.h"
#include "gameplay/Steering.h"
#include "graphics/passes/DrawLayers.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/animation/GraphicsModule.h"
#include "graphics/animation/VFXManager.h"

namespace {

constexpr float kHurtSeconds = 0.2f;
constexpr float kRespawnSeconds = 1.0f;
constexpr float kKnockBackSpeed = 1500.0f;
constexpr float kHalfTurn = 3.14f;  // the attack effect faces back along the dash
constexpr int kDirt = 1;
constexpr int kGrass = 0;

// The square-collider centre, or the plain position without a box.
glm::vec2 BoxCentreOf(const GameObject& object) {
  if (const SquareCollider* box = object.Get<SquareCollider>()) return box->Centre();
  const glm::vec4 p = object.Position();
  return {p.x, p.y};
}

}  // namespace

void PushScreenFade(float alpha) {
  glm::mat4 model(1.0f);
  // Writes the depth into the matrix's translation column, so it has to precede the draw call that
  // takes the matrix.
  SetLayerZ(kFadeLayer, model[3].z);
  PushDrawCall(kDrawFullScreen, "FadeBG", model, glm::vec2(1.0f), glm::vec2(1.0f), glm::vec4(0.0f, 0.0f, 0.0f, alpha));
}

void PlayerBehavior::OnEnter() {
  switch (state_) {
    case kIdle: return EnterIdle();
    case kRun: return EnterRun();
    case kHurt: return EnterHurt();
    case kDeath: return EnterDeath();
    case kDash: return EnterDash();
    case kRespawn: return EnterRespawn();
    default: return;
  }
}

// The time step is ignored because durations are read from the timers; Idle has nothing to update.
void PlayerBehavior::OnUpdate(float) {
  switch (state_) {
    case kRun: return UpdateRun();
    case kHurt: return UpdateHurt();
    case kDeath: return UpdateDeath();
    case kDash:
      UpdateDashVelocity();
      return UpdateDashTint();
    case kRespawn: return UpdateRespawn();
    default: return;
  }
}

// Undoes what the matching entry and updates changed, so a state that is cut short leaves no tint,
// input lock or disabled collider behind.
void PlayerBehavior::OnExit() {
  switch (state_) {
    case kRun:
      SoundSystem::GetInstance()->stopLoop("Footsteps");
      return;
    case kHurt:
      // When Hurt leads to Death, input comes on here and EnterDeath turns it off again.
      SetInputEnabled(true);
      if (Physics* physics = owner_->Get<Physics>()) physics->velocity_ = glm::vec4(0.0f);
      Graphics()->reverseFacing_ = false;
      return;
    case kDeath:
      pendingDamage_ = 0.0f;
      // Leaves the sprite invisible under a black screen, which is where Respawn's fades begin.
      SetAlpha(0.0f);
      PushScreenFade(1.0f);
      EncounterManager::GetInstance()->ResetEncounters();
      return;
    case kDash:
      Graphics()->color_ = glm::vec4(1.0f);
      SetCircleEnabled(true);
      return;
    case kRespawn:
      SetInputEnabled(true);
      // EnterRespawn reduced this to 1 for its animation; the other states need all eight
      // directions back.
      Graphics()->numDirections_ = 8;
      SetAlpha(1.0f);
      Graphics()->SetDirection("NE");
      return;
    default: return;
  }
}

void PlayerBehavior::EnterIdle() {
  animationName_ = owner_->name_ + "Idle";
  StopMovement();
  PlayStateAnimation();
}

void PlayerBehavior::EnterRun() {
  animationName_ = owner_->name_ + "Run";
  // The loop runs until OnExit stops it under the same name.
  SoundSystem::GetInstance()->startLoop("Footsteps");
  PlayStateAnimation();
}

void PlayerBehavior::UpdateRun() {
  const int material = GetFloorMaterialAtPlayer();
  // Returns while the floor matches the last surface sent; any material other than dirt is sent as
  // grass.
  if (material == footstepMaterial_) return;
  const bool dirt = material == kDirt;
  std::cout << (dirt ? "swapto dirt" : "swapto grass");
  footstepMaterial_ = dirt ? kDirt : kGrass;
  SoundSystem::GetInstance()->setParam("Footsteps", "SurfaceMaterial", static_cast<float>(footstepMaterial_));
}

void PlayerBehavior::EnterHurt() {
  animationName_ = owner_->name_ + "Idle";
  // Set before KnockBackDirection runs, since its fallback reads the facing.
  Graphics()->reverseFacing_ = true;
  SoundSystem::GetInstance()->playOneShot("PlayerDamage");
  TimerModule* timers = Timers();
  timers->SetTimer(iFramesTimer_, IFramesTime_);
  if (Hitpoints* health = owner_->Get<Hitpoints>()) {
    // A pending 2.9 takes 2 points, and 0.9 takes none.
    health->currHP_ -= static_cast<std::int32_t>(pendingDamage_);  // truncated towards zero
    health->Clamp();
    // Only a request: the rest of the Hurt entry still runs, and OnExit later undoes it.
    if (health->IsDead()) nextState_ = kDeath;
  }
  // Cleared once applied, so one hit is not charged again.
  pendingDamage_ = 0.0f;
  timers->SetTimer(stateTimer_, kHurtSeconds);
  if (Physics* physics = owner_->Get<Physics>()) {
    physics->velocity_ = DirectionOrZero(KnockBackDirection()) * kKnockBackSpeed;
  }
  SetInputEnabled(false);
  PlayStateAnimation();
}

glm::vec4 PlayerBehavior::KnockBackDirection() {
  const GameObject* attacker = GameObjectManager::GetInstance()->FindObjectById(attacker_);
  if (attacker && attacker->alive_ && attacker->Get<SquareCollider>()) {
    // Box centres give x and y, because an object's position need not be the middle of its body.
    const glm::vec2 d = BoxCentreOf(*owner_) - BoxCentreOf(*attacker);
    const glm::vec4 p = owner_->Position() - attacker->Position();
    return {d.x, d.y, p.z, p.w};
  }
  // Without an attacker the player is thrown back against its (reversed) facing.
  const std::string facing = Graphics()->GetDirectionFromVelocity();
  glm::vec4 d(0.0f);
  if (!facing.empty()) {
    // The first letter sets y and the last sets x: "NE" gives (-1, -1), while "N" gives (0, -1)
    // and "E" gives (-1, 0).
    if (facing.front() == 'N') d.y = -1.0f;
    if (facing.front() == 'S') d.y = 1.0f;
    if (facing.back() == 'E') d.x = -1.0f;
    if (facing.back() == 'W') d.x = 1.0f;
  }
  return d;
}

void PlayerBehavior::UpdateHurt() {
  TimerModule* timers = Timers();
  GraphicsModule* graphics = Graphics();
  if (timers->IsDone(stateTimer_)) {
    nextState_ = kIdle;
    // The flicker may have stopped on its dim phase, so full alpha is restored before leaving.
    graphics->color_.w = 1.0f;
    return;
  }
  graphics->color_ = glm::vec4(1.0f);
  // Tenths of a second left, truncated, pick the phase: 0.15 s gives 1, odd, so alpha is 0.25;
  // 0.05 s gives 0, so it stays opaque.
  if (static_cast<int>(timers->Remaining(stateTimer_) * 10.0f) % 2 != 0) graphics->color_.w = 0.25f;
}

void PlayerBehavior::EnterDeath() {
  pendingDamage_ = 0.0f;
  GraphicsModule* graphics = Graphics();
  graphics->startFrame_ = 0;
  graphics->useStartFrame_ = true;  // the death always starts at its first frame
  SetInputEnabled(false);
  animationName_ = owner_->name_ + "Death";
  SoundSystem::GetInstance()->playOnce("PlayerDeath");  // a loop in the banks that ends by itself
  Timers()->SetTimer(deathTimer_, deathTime_);
  StopMovement();
  PlayStateAnimation();
}

void PlayerBehavior::UpdateDeath() {
  const float c = Remaining(deathTimer_);
  const float d = deathTime_;
  if (Timers()->IsDone(deathTimer_)) nextState_ = kRespawn;
  // With deathTime_ 2 the sprite is untouched until 0.8 s remain and is at half alpha at 0.4 s.
  // The screen starts to darken earlier, at 1 s, and is half dark at 0.5 s. The strict comparisons
  // also avoid a division by zero when both times are 0.
  if (c < 0.4f * d) SetAlpha(c / (0.4f * d));
  if (c < 0.5f * d) PushScreenFade((0.5f * d - c) / (0.5f * d));
}

void PlayerBehavior::EnterDash() {
  animationName_ = owner_->name_ + "Dash";
  SoundSystem::GetInstance()->playOneShot("DashBase");
  // Aims from the box centre at the mouse; a mouse exactly on the centre gives a zero direction
  // and a dash that does not move.
  const glm::vec2 u = DirectionOrZero(InputSystem::GetInstance()->GetMouseWorldPosition() - BoxCentreOf(*owner_));
  const PlayerObject* player = Player();
  const float speed = player ? player->movementSpeed_ : 0.0f;
  dashDirection_ = {u.x * speed, u.y * speed, 0.0f, 0.0f};
  if (Physics* physics = owner_->Get<Physics>()) physics->velocity_ = dashDirection_;
  TimerModule* timers = Timers();
  timers->SetTimer(dashTimer_, dashTime_);
  timers->SetTimer(dashCooldownTimer_, dashCooldown_);
  // UpdateDashTint reads stateTimer_, so it must name the timer just started.
  stateTimer_ = dashTimer_;
  const float angle = std::atan2(u.y, u.x);
  const Transform* transform = owner_->Get<Transform>();
  VFXManager* effects = VFXManager::GetInstance();
  effects->CreateIsoVFX("PlayerDash", transform->position_, 1.0f, angle, transform, {0.0f, -100.0f, 0.0f, 0.0f});
  effects->CreateIsoVFX("vfx_PlayerDashAttack", transform->position_, 1.0f, angle + kHalfTurn, transform,
                        glm::vec4(0.0f));
  SetCircleEnabled(false);  // shots pass through a dashing player
  PlayStateAnimation();
}

// Replaces the entry's velocity on each update. The aim is normalised again, so walking speed does
// not scale the dash, though a speed of 0 leaves no direction. The factor is the square root of
// 100 times the seconds left: with dashSpeed_ 200, 0.25 s left gives 200 * 5 = 1000 and 0.04 s
// gives 200 * 2 = 400.
void PlayerBehavior::UpdateDashVelocity() {
  const float r = Remaining(dashTimer_);
  const float t = dashTime_;
  // 100 r, rounded through the dash's full length as the game has always done.
  const float hundredR = std::fabs(1000.0f * t - (1000.0f * t - 100.0f * r));
  if (Physics* physics = owner_->Get<Physics>()) {
    physics->velocity_ = DirectionOrZero(dashDirection_) * dashSpeed_ * std::sqrt(hundredR);
  }
}

void PlayerBehavior::UpdateDashTint() {
  const float r = Remaining(stateTimer_);
  const float t = dashTime_;
  glm::vec4& color = Graphics()->color_;
  // For a 0.4 s dash the colour is plain above 0.3 s left, tinted from 0.3 down to 0.1 s, and has
  // alpha 2 below that; both exact limits fall to the tint.
  if (r > 0.75f * t) {
    color = glm::vec4(1.0f);
  } else if (r < 0.25f * t) {
    color = {1.0f, 1.0f, 1.0f, 2.0f};
  } else {
    color = {0.231f, 0.757f, 0.8f, 1.0f};
  }
}

void PlayerBehavior::EnterRespawn() {
  animationName_ = owner_->name_ + "Respawn";
  GraphicsModule* graphics = Graphics();
  graphics->currentAnimation_ = animationName_;  // no frame of the death carries over
  // Held until UpdateRespawn sees the timer end and releases it.
  stateLocked_ = true;
  graphics->numDirections_ = 1;
  owner_->SetStartPosition(respawnPoint_);
  if (Hitpoints* health = owner_->Get<Hitpoints>()) {
    // From 0 of 5 points the sum is 5; clamping matters when some points were left and the sum
    // passes the maximum.
    health->currHP_ += health->maxHP_;
    health->Clamp();
  }
  PushScreenFade(1.0f);
  Timers()->SetTimer(stateTimer_, kRespawnSeconds);
  PlayStateAnimation();
}

void PlayerBehavior::UpdateRespawn() {
  const float t = Remaining(stateTimer_);
  // The fades scale with deathTime_, while the state's length is kRespawnSeconds. With deathTime_
  // 1, the sprite's alpha climbs from 0 at 1 s left to 1 at 0.6 s, and the black screen clears
  // from 1 to 0 between 1 s and 0.5 s.
  const float d = deathTime_;
  if (Timers()->IsDone(stateTimer_)) {
    stateLocked_ = false;
    nextState_ = kIdle;
  }
  if (t > kRespawnSeconds - 0.4f * d) SetAlpha((kRespawnSeconds - t) / (0.4f * d));
  const float k = kRespawnSeconds - 0.5f * d;
  if (t > k) PushScreenFade((t - k) / k);
}

// Plays whatever animationName_ holds, so each entry must set the name first; an empty name only
// resets the start frame.
void PlayerBehavior::PlayStateAnimation() {
  GraphicsModule* graphics = Graphics();
  graphics->startFrame_ = 0;
  if (!animationName_.empty()) graphics->PlayAnimation(animationName_);
}

void PlayerBehavior::SetInputEnabled(bool enabled) {
  if (PlayerObject* player = Player()) player->inputEnabled_ = enabled;
}

void PlayerBehavior::SetAlpha(float alpha) { Graphics()->color_.w = alpha; }

void PlayerBehavior::SetCircleEnabled(bool enabled) {
  if (CircleCollider* circle = owner_->Get<CircleCollider>()) circle->enabled_ = enabled;
}

// Callers use this and Graphics without a null check, so the owner must carry both modules before
// a state runs.
TimerModule* PlayerBehavior::Timers() const { return owner_->Get<TimerModule>(); }

GraphicsModule* PlayerBehavior::Graphics() const { return owner_->Get<GraphicsModule>(); }

// Null when the owner is not a PlayerObject; input switching then does nothing and the dash takes
// a speed of 0.
PlayerObject* PlayerBehavior::Player() const { return dynamic_cast<PlayerObject*>(owner_); }

float PlayerBehavior::Remaining(int timer) const { return Timers()->Remaining(timer); }

// Lets cereal save and load this class through a pointer to its base; without the registration
// such a load throws.
CEREAL_REGISTER_TYPE(PlayerBehavior)
