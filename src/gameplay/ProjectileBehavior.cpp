/*
 * Moves a projectile from flight to a miss or a hit and then to removal. OnUpdate watches the
 * timers and the shooter, OnEnter plays what belongs to the new state, and both steer by writing
 * nextState_ or clearing the owner's alive_ flag. OnEnter leaves animationName_ for OnExit, which
 * stops the animation only if the state had one.
 */
#include "gameplay/ProjectileBehavior.h"

#include <cereal/archives/json.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/GameObject.h"
#include "core/Physics.h"
#include "core/SoundSystem.h"
#include "core/TimerModule.h"
#include "graphics/animation/GraphicsModule.h"
#include "graphics/animation/VFXManager.h"

void ProjectileBehavior::OnEnter() {
  const std::string& name = owner_->name_;
  // kHit and kDone set no name, so without this the previous state's animation would be played
  // again.
  animationName_.clear();
  switch (state_) {
    case kFlying:
      animationName_ = name + "RangedAttack";
      break;
    case kMiss:
      animationName_ = name + "RangedAttackMiss";
      SoundSystem::GetInstance()->playOneShot("RangedFizzle");
      // Restarted on entry, so the fade is counted from the miss and not from the launch.
      if (TimerModule* timers = owner_->Get<TimerModule>()) fadeTimer_ = timers->SetTimer(fadeTimer_, fadeTime_);
      break;
    case kHit:
      AnnounceHit();
      StopMovement();
      nextState_ = kDone;
      break;
    case kDone:
      Remove();
      break;
    default:
      break;
  }
  if (animationName_.empty()) return;
  if (GraphicsModule* graphics = owner_->Get<GraphicsModule>()) graphics->PlayAnimation(animationName_);
}

void ProjectileBehavior::AnnounceHit() const {
  const GameObject* shooter = Target();
  if (!shooter) return;
  if (shooter->name_ == "Player") {
    SoundSystem::GetInstance()->playOneShot("RangedHit");
    VFXManager::GetInstance()->CreateVFX("PlayerProjectileRangedAttackHit", owner_->Position(), 1.0f, nullptr,
                                         false);
  } else if (shooter->name_ == "Fly") {
    SoundSystem::GetInstance()->playOneShot("BaccuSpitHit");
  }
}

void ProjectileBehavior::OnUpdate(float) {
  const GameObject* shooter = Target();
  // The switch below still runs after this, since Remove only sets a flag.
  if (!shooter || !shooter->alive_) Remove();
  switch (state_) {
    case kFlying:
      if (TimerOut(lifeTimer_)) nextState_ = kMiss;
      break;
    case kMiss:
      if (TimerOut(fadeTimer_)) Remove();
      break;
    case kHit:
      if (TimerOut(hitTimer_)) Remove();
      break;
    default:
      break;
  }
}

void ProjectileBehavior::OnExit() {
  if (animationName_.empty()) return;
  if (GraphicsModule* graphics = owner_->Get<GraphicsModule>()) graphics->StopAnimation();
}

// A timer the owner lacks counts as run out.
bool ProjectileBehavior::TimerOut(std::int32_t index) const {
  TimerModule* timers = owner_->Get<TimerModule>();
  // Without a TimerModule a flying shot therefore turns into a miss on its first update instead of
  // flying forever.
  return !timers || timers->IsDone(index);
}

void ProjectileBehavior::Remove() const { owner_->alive_ = false; }

CEREAL_REGISTER_TYPE(ProjectileBehavior)
