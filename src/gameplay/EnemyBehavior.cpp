/*
 * Drives an enemy through timed states, with entry, update and exit work that all branch on
 * state_. Entry restarts the one state timer and sets up sound, animation, colliders and any shot;
 * the update steers and decides nextState_; exit undoes what entry switched on. A timer that runs
 * out leads to the choice state, which draws the next action by weight, except that Anticipation
 * leads to Charge. Exit needs nextState_ to hold the state about to be entered, because it decides
 * there whether the sprite frame carries over.
 */
#include "gameplay/EnemyBehavior.h"

#include <memory>

#include <cereal/types/polymorphic.hpp>
#include <glm/geometric.hpp>

#include "core/CircleCollider.h"
#include "core/DebugKeys.h"
#include "core/EngineException.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/Physics.h"
#include "core/SoundSystem.h"
#include "core/SquareCollider.h"
#include "core/TimerModule.h"
#include "core/Transform.h"
#include "gameplay/Hitpoints.h"
#include "gameplay/NPCObject.h"
#include "gameplay/PlayerBehavior.h"
#include "gameplay/PlayerObject.h"
#include "gameplay/ProjectileBehavior.h"
#include "gameplay/Steering.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/animation/GraphicsModule.h"
#include "graphics/animation/VFXManager.h"
#include "platform/Random.h"

namespace {

constexpr float kProximityRange = 5000.0f;
// GetEnemyIndicators fades its arrow as (0.5 - time left) * 2, so the arrow runs from 0 to 1 over
// the wind-up only while this stays 0.5.
constexpr float kWindUpTime = 0.5f;
// UpdateHurt's flash threshold of 0.4 s counts down from this value, so changing it changes the
// length of the flash.
constexpr float kHurtTime = 0.5f;
constexpr float kKnockBackSpeed = 100.0f;
constexpr float kChargeFactor = 3.0f;

void SetColliders(GameObject& object, bool on) {
  if (auto* box = object.Get<SquareCollider>()) box->enabled_ = on;
  if (auto* circle = object.Get<CircleCollider>()) circle->enabled_ = on;
}

void SetVelocity(GameObject& object, const glm::vec4& v) {
  if (auto* physics = object.Get<Physics>()) physics->velocity_ = v;
}

// These three states share the Run animation, which is why a frame can carry on into them.
bool IsMovingState(int state) {
  return state == EnemyBehavior::kChase || state == EnemyBehavior::kStrafe || state == EnemyBehavior::kRetreat;
}

}  // namespace

// Sums in 64 bits so that six large weights cannot overflow before the test; the upper limit then
// keeps TotalWeight's plain int sum in range.
void EnemyBehavior::CheckWeights() const {
  const std::int32_t weights[] = {moveWeight_, strafeWeight_, idleWeight_, dashWeight_, shootWeight_, retreatWeight_};
  long long total = 0;
  for (std::int32_t w : weights) {
    if (w < 0) throw EngineException(49, "EnemyBehavior: a state weight is negative");
    total += w;
  }
  if (total <= 0 || total > Random::kMax) {
    throw EngineException(49, "EnemyBehavior: the state weights must add up to between 1 and 32767");
  }
}

int EnemyBehavior::TotalWeight() const {
  return moveWeight_ + strafeWeight_ + idleWeight_ + dashWeight_ + shootWeight_ + retreatWeight_;
}

// Walks the running sum of the weights. With the defaults 50, 40, 10, 20, 0, 0, draws 0-49 give
// Chase, 50-89 Strafe, 90-99 Idle and 100-119 Anticipation. A zero weight does not move the bound,
// so its state cannot be picked.
int EnemyBehavior::PickState(int r) const {
  const struct {
    std::int32_t weight;
    int state;
  } walk[] = {{moveWeight_, kChase},         {strafeWeight_, kStrafe}, {idleWeight_, kIdle},
              {dashWeight_, kAnticipation}, {shootWeight_, kShoot},   {retreatWeight_, kRetreat}};
  int bound = 0;
  for (const auto& step : walk) {
    bound += step.weight;
    if (r < bound) return step.state;
  }
  return kIdle;
}

// Scales a draw of 0..kMax onto the bounds: with 0.2 and 0.5, a draw of 0 gives 0.2 s and kMax
// gives 0.5 s. Equal bounds return early, without a division by zero or a draw.
float EnemyBehavior::RandomDuration() const {
  const float lower = behaviorDurationLowerBound_;
  const float span = behaviorDurationUpperBound_ - lower;
  if (span == 0.0f) return lower;
  return lower + static_cast<float>(Random::Next()) / (static_cast<float>(Random::kMax) / span);
}

bool EnemyBehavior::IsBasmu() const { return owner_->name_ == "Basmu"; }

bool EnemyBehavior::IsTargetInRange(float range) const {
  const GameObject* target = Target();
  if (!target) return false;  // nobody to fight: treated as out of range
  const glm::vec4 d = target->Position() - owner_->Position();
  // Compares squares, which saves a square root; z plays no part.
  return range * range > d.x * d.x + d.y * d.y;
}

bool EnemyBehavior::StateTimerOut() const {
  auto* timers = owner_->Get<TimerModule>();
  // Without a TimerModule each state counts as run out at once.
  return !timers || timers->IsDone(stateTimer_);
}

void EnemyBehavior::SetAlpha(float alpha) const {
  if (auto* graphics = owner_->Get<GraphicsModule>()) graphics->color_.w = alpha;
}

// Called on state entry only, so the sound parameter is not refreshed while a state lasts. Out of
// range it keeps its last value.
void EnemyBehavior::SendProximity() const {
  const GameObject* target = Target();
  if (!target || !IsTargetInRange(kProximityRange)) return;
  const glm::vec4 d = BoxCentre(*target) - BoxCentre(*owner_);
  const float distance = glm::length(glm::vec2(d.x, d.y));
  SoundSystem* sound = SoundSystem::GetInstance();
  for (const char* event : {"BasmuSteps", "BasmuAttack", "BasmuDeath"}) {
    sound->setParam(event, "Enemy Proximity", distance);
  }
}

// The random duration is set before EnterState, because Spawn, Anticipation and Hurt replace it
// there with a fixed one.
void EnemyBehavior::OnEnter() {
  // The one record is restarted rather than a new one added, so states cut short leave none behind.
  if (auto* timers = owner_->Get<TimerModule>()) stateTimer_ = timers->SetTimer(stateTimer_, RandomDuration());
  SendProximity();
  EnterState();
  auto* graphics = owner_->Get<GraphicsModule>();
  if (!graphics) return;
  if (keepFrame_) {
    graphics->startFrame_ = savedFrame_;
    graphics->useStartFrame_ = true;
  } else {
    savedFrame_ = 0;
  }
  if (!animationName_.empty()) graphics->PlayAnimation(animationName_);
}

void EnemyBehavior::EnterState() {
  const std::string& n = owner_->name_;
  SoundSystem* sound = SoundSystem::GetInstance();
  const GameObject* target = Target();
  switch (state_) {
    case kSpawn:
      animationName_ = n + "Idle";
      // Colliders stay off until OnExit leaves Spawn, so the enemy cannot be touched while it
      // fades in.
      SetColliders(*owner_, false);
      if (auto* timers = owner_->Get<TimerModule>()) stateTimer_ = timers->SetTimer(stateTimer_, spawnTime_);
      SetAlpha(0.0f);
      break;
    case kIdle:
      animationName_ = n + "Idle";
      break;
    case kStrafe:
      // Drawn once per entry, so the enemy keeps to one side for the whole state.
      strafeSide_ = Random::Next() % 2;
      [[fallthrough]];
    case kChase:
    case kRetreat:
      sound->startLoop(IsBasmu() ? "BasmuSteps" : "BaccuFlight");
      animationName_ = n + "Run";
      break;
    case kCharge:
      sound->playOneShot("BasmuAttack");
      animationName_ = n + "Attack";
      break;
    case kShoot:
      animationName_ = n + "Attack";
      sound->playOneShot("BaccuSpit");
      if (target) targetPosition_ = BoxCentre(*target);
      // Fired on entry, so one Shoot state launches at most one shot however long its timer runs.
      ShootProjectile();
      break;
    case kDeath:
      StopMovement();
      animationName_ = n + "Death";
      sound->playOneShot("SwordHit");
      sound->playOneShot(IsBasmu() ? "BasmuDeath" : "BaccuDeath");
      SetColliders(*owner_, false);
      break;
    case kAnticipation:
      if (auto* timers = owner_->Get<TimerModule>()) stateTimer_ = timers->SetTimer(stateTimer_, kWindUpTime);
      // Caught when the wind-up starts and not updated afterwards, so the charge heads for where
      // the target stood then and can be dodged.
      if (target) targetPosition_ = BoxCentre(*target);
      animationName_ = n + "Anticipation";
      break;
    case kHurt:
      animationName_.clear();  // the running animation goes on
      sound->playOneShot(IsBasmu() ? "BasmuHurt" : "BaccuDamage");
      EnterHurt();
      break;
    default:
      if (!owner_->alive_) {
        if (auto* graphics = owner_->Get<GraphicsModule>()) graphics->StopAnimation();
      }
      break;
  }
}

void EnemyBehavior::EnterHurt() {
  if (auto* health = owner_->Get<Hitpoints>()) {
    // The cast drops the fraction: a pending 2.7 takes 2 points. The result is then held between
    // minHP_ and maxHP_.
    health->currHP_ += static_cast<std::int32_t>(-pendingDamage_);
    if (health->currHP_ > health->maxHP_) health->currHP_ = health->maxHP_;
    if (health->currHP_ < health->minHP_) health->currHP_ = health->minHP_;
    if (health->currHP_ <= health->minHP_) nextState_ = kDeath;
  }
  if (auto* timers = owner_->Get<TimerModule>()) stateTimer_ = timers->SetTimer(stateTimer_, kHurtTime);
  // Off until OnExit leaves Hurt; the box collider stays on.
  if (auto* circle = owner_->Get<CircleCollider>()) circle->enabled_ = false;

  GameObject* player = FindPlayerObject();
  auto* box = owner_->Get<SquareCollider>();
  auto* playerBox = player ? player->Get<SquareCollider>() : nullptr;
  const auto* dash = player ? player->GetBehavior<PlayerBehavior>() : nullptr;
  // The hit effect appears only when a dashing player's box overlaps the enemy's, halfway between
  // the two positions.
  if (box && playerBox && dash && dash->state_ == PlayerBehavior::kDash && box->IsColliding(*playerBox)) {
    const glm::vec4 mid = (owner_->Position() + player->Position()) * 0.5f;
    VFXManager::GetInstance()->CreateVFX("PlayerProjectileRangedAttackHit", mid, 1.0f, nullptr, false);
  }
  if (const GameObject* target = Target()) {
    // Pushes straight away from the target. Hurt's update leaves this velocity alone; the Idle
    // update or the entry into Death stops it.
    SetVelocity(*owner_, DirectionOrZero(BoxCentre(*owner_) - BoxCentre(*target)) * kKnockBackSpeed);
  }
}

// The steps run from weakest to strongest claim on nextState_: timer, death, choice, then the
// state's own update, so a later one overrides an earlier one. While frozen, all of them are
// skipped and the enemy stands still.
void EnemyBehavior::OnUpdate(float dt) {
  if (DebugKeyPressed(kFreezeKey)) frozen_ = !frozen_;
  if (frozen_) {
    StopMovement();
    return;
  }
  if (StateTimerOut()) nextState_ = state_ == kAnticipation ? kCharge : kChoose;
  // In Death this renews kDeath on every update, so the timer cannot end the state before
  // UpdateState sees the animation finish.
  if (const auto* health = owner_->Get<Hitpoints>(); health && health->IsDead()) nextState_ = kDeath;
  if (state_ == kChoose) Choose();
  UpdateState(dt);
  if (const auto* graphics = owner_->Get<GraphicsModule>()) savedFrame_ = graphics->startFrame_;
}

void EnemyBehavior::Choose() {
  // Drawn whether or not the target is near, so the sequence does not depend on it.
  const int total = TotalWeight();
  // A total of 0 would make the remainder undefined, hence the guard.
  const int r = total > 0 ? Random::Next() % total : 0;
  // With the target missing or too far away the enemy idles for another random duration and then
  // chooses again.
  nextState_ = IsTargetInRange(agroRange_) && total > 0 ? PickState(r) : kIdle;
}

void EnemyBehavior::UpdateState(float dt) {
  auto* graphics = owner_->Get<GraphicsModule>();
  switch (state_) {
    case kSpawn:
      // Alpha grows by one per second from the 0 set on entry.
      if (graphics) graphics->color_.w += dt;
      break;
    case kIdle:
      StopMovement();
      break;
    case kChase:
      Chase();
      break;
    case kStrafe:
      Strafe();
      break;
    case kCharge: {
      // Aimed afresh on each update, but at the fixed point caught during the wind-up. The default
      // speed of 300 gives a charge of 900.
      const glm::vec4 n = DirectionOrZero(targetPosition_ - owner_->Position());
      SetVelocity(*owner_, {n.x * speed_ * kChargeFactor, n.y * speed_ * kChargeFactor, n.z, n.w});
      break;
    }
    case kDeath:
      if (graphics && AnimationManager::GetInstance()->IsFinished(graphics->currentAnimation_, graphics->animationId_)) {
        nextState_ = kChoose;
        // Hides the sprite once its death animation is over.
        graphics->color_.w = 0.0f;
      }
      break;
    case kAnticipation:
      StopMovement();
      break;
    case kHurt:
      UpdateHurt();
      break;
    default:
      break;  // Shoot and Retreat keep their velocity
  }
}

// Flashes while more than 0.4 s remain, then blinks in steps of a tenth of a second until the
// timer ends and Idle follows. Without a TimerModule it ends at once.
void EnemyBehavior::UpdateHurt() {
  auto* timers = owner_->Get<TimerModule>();
  const float t = timers ? timers->Remaining(stateTimer_) : -1.0f;
  auto* graphics = owner_->Get<GraphicsModule>();
  if (t <= 0.0f) {
    nextState_ = kIdle;
    SetAlpha(1.0f);
  } else if (!graphics) {
    return;
  } else if (t > 0.4f) {
    graphics->color_ = glm::vec4(100.0f);  // a white flash: the draw queue clamps it
  } else {
    graphics->color_ = glm::vec4(1.0f);
    // With 0.35 s left, 3 is odd and alpha is 0.25; with 0.25 s left, 2 is even and alpha is 1.
    graphics->color_.w = static_cast<int>(t * 10.0f) % 2 ? 0.25f : 1.0f;
  }
}

void EnemyBehavior::OnExit() {
  switch (state_) {
    case kSpawn:
      SetColliders(*owner_, true);
      break;
    case kChase:
    case kStrafe:
    case kRetreat:
      // Must pick the same loop name as EnterState, or the loop would play on.
      SoundSystem::GetInstance()->stopLoop(IsBasmu() ? "BasmuSteps" : "BaccuFlight");
      StopMovement();
      break;
    case kCharge:
      StopMovement();
      break;
    case kDeath:
      // Set only on leaving Death, so the object stays alive until its animation has played.
      owner_->alive_ = false;
      break;
    case kHurt:
      if (auto* graphics = owner_->Get<GraphicsModule>()) graphics->reverseFacing_ = false;
      if (auto* circle = owner_->Get<CircleCollider>()) circle->enabled_ = true;
      break;
    default:
      break;
  }
  keepFrame_ = IsMovingState(nextState_);
}

// Scales only x and y by speed_; the returned length covers all four components.
float EnemyBehavior::Chase() {
  const GameObject* target = Target();
  if (!target) {
    StopMovement();
    return 0.0f;
  }
  const glm::vec4 v = BoxCentre(*target) - owner_->Position();
  const glm::vec4 n = DirectionOrZero(v);
  SetVelocity(*owner_, {n.x * speed_, n.y * speed_, n.z, n.w});
  return glm::length(v);
}

float EnemyBehavior::Strafe() {
  const GameObject* target = Target();
  if (!target) {
    StopMovement();
    return 0.0f;
  }
  const glm::vec4 v = target->Position() - owner_->Position();
  const glm::vec4 n = DirectionOrZero(v);
  const float a = n.x * speed_;
  const float b = n.y * speed_;
  // Turns the direction by a quarter: for a target along +x at speed 300, side 1 gives (0, -300)
  // and side 0 gives (0, 300). Repeated on each update, this bends the path around the target.
  SetVelocity(*owner_, strafeSide_ != 0 ? glm::vec4(b, -a, n.z, n.w) : glm::vec4(-b, a, n.z, n.w));
  return glm::length(v);
}

void EnemyBehavior::ShootProjectile() {
  const GameObject* target = Target();
  if (!target) return;  // nobody to aim at
  // Held by unique_ptr so that the early return below frees it; release() hands it to the object
  // manager once it is fully set up.
  auto shot = std::make_unique<NPCObject>("EnemyProjectile");
  auto* flight = shot->GetBehavior<ProjectileBehavior>();
  if (!flight) return;
  // For a shot this holds the shooter's id, not the object aimed at.
  flight->target_ = owner_->id_;
  flight->damage_ = bulletDamage_;
  flight->nextState_ = ProjectileBehavior::kFlying;
  const glm::vec4 from = owner_->Position();
  shot->SetStartPosition(from);
  const glm::vec4 n = DirectionOrZero(CircleCentre(*target) - from);
  if (auto* transform = shot->Get<Transform>()) transform->rotation_ = ShotRotation(n);
  SetVelocity(*shot, n * bulletSpeed_);
  if (auto* graphics = shot->Get<GraphicsModule>()) graphics->PlayAnimation("EnemyProjectileRangedAttack");
  GameObjectManager::GetInstance()->AddObject(shot.release());
}

// Lets cereal save and load this type through a pointer to its base class.
CEREAL_REGISTER_TYPE(EnemyBehavior)
