/*
 * Supplies the game's answers to collisions and installs them with the scenery and progress hooks.
 * The handlers apply no damage themselves: they leave a pending amount, and usually a requested
 * state, on the behaviours involved, whose state machines act on it later.
 */
#include "gameplay/ObjectRules.h"

#include "core/CollisionRules.h"
#include "core/GameObject.h"
#include "core/SquareCollider.h"
#include "gameplay/CollisionCategory.h"
#include "gameplay/EnemyBehavior.h"
#include "gameplay/KodamaBehavior.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/PlayerBehavior.h"
#include "gameplay/ProjectileBehavior.h"
#include "gameplay/Scenery.h"

namespace {

// Tests the category bit, not the spirit's state, so it also holds for one that is still waiting.
bool IsFollowingSpirit(const GameObject& object) { return (object.collisionCategory_ & kSpiritCategory) != 0; }

// A dash hurts a destructible enemy; otherwise the enemy hurts the player. A
// spirit the player touches starts to follow.
void PlayerTouches(SquareCollider& playerBox, SquareCollider& other) {
  GameObject* them = other.owner_;
  auto* player = playerBox.owner_->GetBehavior<PlayerBehavior>();
  auto* enemy = them->GetBehavior<EnemyBehavior>();
  if (other.destructible_ && player && enemy) {
    // A dashing player takes no contact damage, whether or not god mode is on.
    if (player->state_ == PlayerBehavior::kDash) {
      enemy->nextState_ = EnemyBehavior::kHurt;
      enemy->pendingDamage_ = player->dashDamage_;
    } else if (!player->godMode_) {
      // Assigned, not added: of several hits before the next Hurt, the last one counts. The
      // player's own state is not requested here.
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
  // For a projectile the target is the object that fired it; once that no longer resolves, the
  // shot has no effect.
  GameObject* shooter = projectile ? projectile->Target() : nullptr;
  if (!shooter) return;
  if (target.name_ == "Player") {
    auto* player = target.GetBehavior<PlayerBehavior>();
    if (shooter->name_ != "Fly" || !player || player->godMode_) return;
    player->pendingDamage_ = projectile->damage_;
    // The shot's id, not the shooter's, so the knock-back points away from where the shot struck.
    player->attacker_ = shot.id_;
    projectile->nextState_ = ProjectileBehavior::kHit;
  } else if (target.name_ == "Basmu" || target.name_ == "Fly") {
    auto* enemy = target.GetBehavior<EnemyBehavior>();
    // Returning before kHit is requested lets a fly's shot pass other enemies without being used
    // up.
    if (shooter->name_ != "Player" || !enemy) return;
    enemy->nextState_ = EnemyBehavior::kHurt;
    enemy->pendingDamage_ = projectile->damage_;
    projectile->nextState_ = ProjectileBehavior::kHit;
  }
}

}  // namespace

void InstallObjectRules() {
  CollisionRules rules;
  SetCollisionMasks(rules);
  rules.playerTouches = PlayerTouches;
  rules.shotMissed = ShotMissed;
  rules.shotMeets = ShotMeets;
  // Assigned as a whole once filled, replacing all rules that were set before.
  Collisions() = rules;
  InstallSceneryFactory();
  InstallLevelProgress();
}
