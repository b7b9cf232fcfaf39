/*
 * Moves a spirit from waiting, through following the player, to its rescue at a tree. Idle and
 * Follow give way to Cower while an encounter is under way, and Cower returns to one of them
 * depending on found_ and on how the encounter ended. Entry sets up animation, lights and sound,
 * and exit takes down what Idle and Follow added. The shared encounter manager is polled on each
 * update rather than sending a signal.
 */
#include "gameplay/KodamaBehavior.h"

#include <cereal/types/polymorphic.hpp>
#include <glm/geometric.hpp>

#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/Physics.h"
#include "core/SoundSystem.h"
#include "gameplay/EncounterManager.h"
#include "gameplay/Hitpoints.h"
#include "gameplay/PlayerBehavior.h"
#include "gameplay/Steering.h"
#include "graphics/particles/EmitterManager.h"
#include "graphics/animation/GraphicsModule.h"
#include "graphics/animation/VFXManager.h"

namespace {

bool EncounterUnderWay() { return EncounterManager::GetInstance()->AnyActive(); }

// A player without a PlayerBehavior counts as not dead.
bool PlayerIsDead(const GameObject& player) {
  const auto* behavior = player.GetBehavior<PlayerBehavior>();
  return behavior && behavior->state_ == PlayerBehavior::kDeath;
}

}  // namespace

void KodamaBehavior::OnEnter() {
  switch (state_) {
    case kStart:
      StartAnimation("Idle");
      break;
    case kIdle:
      AttachEmitter("KodamaLights", owner_);
      StartAnimation("Idle");
      break;
    case kFollow:
      if (auto* graphics = owner_->Get<GraphicsModule>()) graphics->numDirections_ = 8;
      SoundSystem::GetInstance()->playOneShot("FoundKodama");
      // Remembered beyond this state, so that Cower can tell a spirit already found from one still
      // waiting.
      found_ = true;
      StartAnimation("Follow");
      break;
    case kCower:
      StartAnimation("Cower");
      break;
    case kRescued:
      EnterRescued();
      break;
    default:
      break;
  }
}

void KodamaBehavior::OnUpdate(float dt) {
  switch (state_) {
    case kStart:
      nextState_ = kIdle;
      break;
    case kIdle:
      if (auto* physics = owner_->Get<Physics>()) physics->velocity_ = glm::vec4(0.0f);
      if (EncounterUnderWay()) nextState_ = kCower;
      break;
    case kFollow:
      UpdateFollow();
      break;
    case kCower:
      StopMovement();
      if (!EncounterUnderWay()) {
        // encounterCleared_ tells a won fight from one reset after the player's death: only after
        // a win does a found spirit follow again, otherwise it goes back to waiting.
        nextState_ = found_ && EncounterManager::GetInstance()->encounterCleared_ ? kFollow : kIdle;
      }
      break;
    case kRescued:
      fade_ -= dt;
      // Alpha drops below 1 only in the last half second: with 0.25 s left it is 0.5.
      if (auto* graphics = owner_->Get<GraphicsModule>()) graphics->color_.w = 2.0f * fade_;
      break;
    default:
      break;
  }
}

void KodamaBehavior::OnExit() {
  if (state_ == kIdle) {
    // The very first update leaves Idle before its entry ever lit anything.
    RemoveFirstEmitter(owner_);
  } else if (state_ == kFollow) {
    StopMovement();
    if (auto* graphics = owner_->Get<GraphicsModule>()) graphics->numDirections_ = 1;
  }
  if (animationName_.empty()) return;
  if (auto* graphics = owner_->Get<GraphicsModule>()) graphics->StopAnimation();
}

// Sets the pace by distance: with a followRange_ of 200 the spirit stands within 150, walks at
// speed_ up to 400 and runs at three times that beyond.
void KodamaBehavior::UpdateFollow() {
  GameObject* player = Target();
  if (!player) {
    StopMovement();  // nobody to follow: the spirit waits
    return;
  }
  // Returns before the tree test, so no rescue happens while the player is dead; OnExit stops the
  // movement.
  if (PlayerIsDead(*player)) {
    nextState_ = kIdle;
    return;
  }
  if (EncounterUnderWay()) {
    nextState_ = kCower;
  } else if (IsWithinRange(*player, followRange_ - 50.0f)) {
    StopMovement();  // close enough: stand rather than drift into the player
  } else if (IsWithinRange(*player, 2.0f * followRange_)) {
    MoveTowardTarget();
  } else {
    MoveTowardTargetAt(3.0f * speed_);  // fallen far behind: catch up
  }
  // Also during an encounter: a spirit already at the tree is safe.
  if (GameObject* tree = Tree(); tree && IsWithinRange(*tree, rescueRadius_)) nextState_ = kRescued;
}

float KodamaBehavior::MoveTowardTarget() { return MoveTowardTargetAt(speed_); }

// Returns the distance before the move, or 0 without a player, in which case the velocity stays as
// it was.
float KodamaBehavior::MoveTowardTargetAt(float speed) {
  const GameObject* player = Target();
  if (!player) return 0.0f;
  const glm::vec4 d = player->Position() - owner_->Position();
  const glm::vec4 unit = DirectionOrZero(d);
  if (auto* physics = owner_->Get<Physics>()) physics->velocity_ = {unit.x * speed, unit.y * speed, unit.z, unit.w};
  return glm::length(d);
}

bool KodamaBehavior::IsWithinRange(const GameObject& object, float r) const {
  const glm::vec4 d = object.Position() - owner_->Position();
  return r * r > d.x * d.x + d.y * d.y;
}

void KodamaBehavior::EnterRescued() {
  animationName_ = owner_->name_ + "Idle";
  SoundSystem::GetInstance()->playOneShot("KodamaRescued");
  if (GameObject* player = Target()) {
    if (auto* health = player->Get<Hitpoints>()) {
      // Adding the full maximum and clamping refills the player: 30 of 100 becomes 130, then 100.
      health->currHP_ += health->maxHP_;
      health->Clamp();
    }
    AttachEmitter("Heal", player);
  }
  rescued_ = true;
  stateLocked_ = true;
  if (GameObject* tree = Tree()) LightHouse(*tree);
  StartAnimation("Idle");
}

// Picks the effects by the last character of the spirit's name: a name ending in 3 gives
// "vfx_KodamaHouse03" and "KodamaHouseLit03". Other endings light nothing, and an empty name is
// caught before back(), which would be undefined on it.
void KodamaBehavior::LightHouse(GameObject& tree) const {
  const char last = owner_->name_.empty() ? '\0' : owner_->name_.back();
  if (last < '1' || last > '5') return;
  const std::string digits = std::string("0") + last;
  VFXManager::GetInstance()->CreateVFX("vfx_KodamaHouse" + digits, tree.Position(), 2.0f, nullptr, true);
  AttachEmitter("KodamaHouseLit" + digits, &tree);
}

void KodamaBehavior::StartAnimation(const char* suffix) {
  animationName_ = owner_->name_ + suffix;
  // A nameless object has no animations of its own to play, but animationName_ is set all the
  // same.
  if (owner_->name_.empty()) return;
  if (auto* graphics = owner_->Get<GraphicsModule>()) graphics->PlayAnimation(animationName_);
}

// Looked up by id on each call instead of keeping a pointer; callers must handle null.
GameObject* KodamaBehavior::Tree() const { return GameObjectManager::GetInstance()->FindObjectById(tree_); }

CEREAL_REGISTER_TYPE(KodamaBehavior)
