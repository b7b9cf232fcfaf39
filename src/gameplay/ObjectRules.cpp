/*
 * Supplies the game's own reactions to contacts and level events, which the core reaches through
 * two hook tables. The contact rules mostly leave requests (nextState_, pendingDamage_, attacker_)
 * in the behaviours involved, and those behaviours carry them out in their own updates. The level
 * rules read or set single facts, such as whether a spirit is rescued or where the player
 * respawns.
 */
#include "gameplay/ObjectRules.h"

#include <cmath>
#include <string>

#include "core/CollisionRules.h"
#include "core/EnemyIndicator.h"
#include "core/GameObject.h"
#include "core/LevelRules.h"
#include "core/Physics.h"
#include "core/SquareCollider.h"
#include "core/TimerModule.h"
#include "gameplay/EnemyBehavior.h"
#include "gameplay/KodamaBehavior.h"
#include "gameplay/PlayerBehavior.h"
#include "gameplay/ProjectileBehavior.h"
#include "graphics/GraphicsModule.h"

namespace {

// Looks at name and type alone, so a spirit passes in whatever state it is.
bool IsFollowingSpirit(const GameObject& object) {
  return object.NameContains("Kodama") && object.type_ == ObjectType::NPCObject;
}

// A dash hurts a destructible enemy; otherwise the enemy hurts the player. A
// spirit the player touches starts to follow.
void PlayerTouches(SquareCollider& playerBox, SquareCollider& other) {
  GameObject* them = other.owner_;
  auto* player = playerBox.owner_->GetBehavior<PlayerBehavior>();
  auto* enemy = them->GetBehavior<EnemyBehavior>();
  if (other.destructible_ && player && enemy) {
    // The dash is tested first, so a dashing player deals damage and takes none from the same
    // contact.
    if (player->state_ == PlayerBehavior::kDash) {
      enemy->nextState_ = EnemyBehavior::kHurt;
      enemy->pendingDamage_ = player->dashDamage_;
    } else if (!player->godMode_) {
      // Assigned, not added: of two enemies touching in one frame, the later one's damage counts.
      // The player's input step turns it into Hurt or drops it.
      player->pendingDamage_ = enemy->attackDamage_;
      player->attacker_ = them->id_;
    }
  }
  if (IsFollowingSpirit(*them)) {
    if (auto* spirit = them->GetBehavior<KodamaBehavior>()) spirit->nextState_ = KodamaBehavior::kFollow;
  }
}

void ShotMissed(GameObject& shot) {
  if (auto* behavior = shot.GetBehavior<ProjectileBehavior>()) behavior->nextState_ = ProjectileBehavior::kMiss;
}

// Flies' shots hurt the player, the player's shots hurt the enemies.
void ShotMeets(GameObject& shot, GameObject& target) {
  auto* projectile = shot.GetBehavior<ProjectileBehavior>();
  GameObject* shooter = projectile ? projectile->Target() : nullptr;
  // A projectile's target_ holds the id of its shooter, not of its victim. With no shooter to be
  // had, the shot has no effect on what it meets.
  if (!shooter) return;
  if (target.name_ == "Player") {
    auto* player = target.GetBehavior<PlayerBehavior>();
    // Checking the shooter's name keeps the player's own shots from hurting the player. In god
    // mode the shot is not marked as a hit either, so it flies on.
    if (shooter->name_ != "Fly" || !player || player->godMode_) return;
    player->pendingDamage_ = projectile->damage_;
    // The shot, not the Fly, is the attacker, so the knock-back leads away from where the shot is.
    player->attacker_ = shot.id_;
    projectile->nextState_ = ProjectileBehavior::kHit;
  } else if (target.name_ == "Basmu" || target.name_ == "Fly") {
    auto* enemy = target.GetBehavior<EnemyBehavior>();
    if (shooter->name_ != "Player" || !enemy) return;
    enemy->nextState_ = EnemyBehavior::kHurt;
    enemy->pendingDamage_ = projectile->damage_;
    projectile->nextState_ = ProjectileBehavior::kHit;
  }
}

bool IsRescued(const GameObject& spirit) {
  const auto* behavior = spirit.GetBehavior<KodamaBehavior>();
  return behavior && behavior->rescued_;
}

bool LinkToTree(GameObject& object, std::int32_t treeId) {
  auto* spirit = object.GetBehavior<KodamaBehavior>();
  if (!spirit) return false;
  spirit->tree_ = treeId;
  return true;
}

void SetRespawnPoint(GameObject& player, const glm::vec4& point) {
  auto* behavior = dynamic_cast<PlayerBehavior*>(player.GetModule(ModuleType::Behavior));
  if (!behavior) {
    // A missing behaviour is created on the spot so that the respawn point has somewhere to be
    // kept.
    behavior = new PlayerBehavior();
    player.AddModule(behavior);
  }
  behavior->respawnPoint_ = point;
}

// The arrow angle of a compass facing, in steps of 0.785375; 0 for anything else.
float FacingAngle(const std::string& facing) {
  static const struct {
    const char* facing;
    float angle;
  } kAngles[] = {{"E", 0.0f},        {"NE", 0.785375f}, {"N", 1.57075f},    {"NW", 2.3561249f},
                 {"W", 3.1415f},     {"SW", 3.926875f}, {"S", 4.7122498f},  {"SE", 5.497625f}};
  for (const auto& entry : kAngles) {
    if (facing == entry.facing) return entry.angle;
  }
  return 0.0f;
}

// Along the velocity when it has both components, else along the facing.
float IndicatorAngle(const GameObject& object) {
  const Physics* physics = object.Get<Physics>();
  const glm::vec4 v = physics ? physics->velocity_ : glm::vec4(0.0f);
  // Movement along one axis fails this test: (200, 0) takes the facing's angle, while (200, 200)
  // gives about 0.785.
  if (v.x != 0.0f && v.y != 0.0f) return std::atan2(v.y, v.x);
  const GraphicsModule* graphics = object.Get<GraphicsModule>();
  return graphics ? FacingAngle(graphics->previousFacing_) : 0.0f;
}

// Shown while the enemy winds up, charges or shoots; fading in over the wind-up's last half second.
bool EnemyIndicatorOf(const GameObject& object, EnemyIndicator& entry) {
  const auto* enemy = object.GetBehavior<EnemyBehavior>();
  if (!enemy) return false;
  const int state = enemy->state_;
  if (state != EnemyBehavior::kCharge && state != EnemyBehavior::kShoot && state != EnemyBehavior::kAnticipation) {
    // A false return leaves entry untouched.
    return false;
  }
  entry.position_ = BoxCentre(object);
  entry.angle_ = IndicatorAngle(object);
  entry.alpha_ = 1.0f;
  if (state == EnemyBehavior::kAnticipation) {
    TimerModule* timers = object.Get<TimerModule>();
    const float left = timers ? timers->Remaining(enemy->stateTimer_) : -1.0f;
    // With 0.5 s left this is 0, with 0.25 s left 0.5, and at the end 1. Nothing is clamped here:
    // 0.8 s left gives -0.6.
    entry.alpha_ = (0.5f - left) * 2.0f;
  }
  return true;
}

}  // namespace

void InstallObjectRules() {
  // The functions are matched by position, so their order must follow the members of the hook
  // tables.
  Collisions() = {PlayerTouches, ShotMissed, ShotMeets};
  LevelRulesInUse() = {IsRescued, LinkToTree, SetRespawnPoint, EnemyIndicatorOf};
}
