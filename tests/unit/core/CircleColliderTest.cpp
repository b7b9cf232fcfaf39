/*
 * Checks when two circles count as touching and what a collision between a projectile and another
 * object leaves behind. The tests call Overlaps or OnCollision directly and then read the state
 * and damage the behaviours were asked to take on. No update follows the collision, so what is
 * compared is the request itself and not its later effect. A next state of -1 means that no change
 * was requested.
 */
#include <gtest/gtest.h>

#include "core/GameObjectManager.h"
#include "core/CircleCollider.h"
#include "gameplay/EnemyBehavior.h"
#include "gameplay/PlayerBehavior.h"
#include "gameplay/ProjectileBehavior.h"
#include "support/ObjectFixture.h"

namespace {

CircleCollider* AddCircle(GameObject& object, float radius) {
  auto* circle = Attach(object, new CircleCollider());
  circle->radius_ = radius;
  return circle;
}

TEST(CircleCollider, TouchingCirclesOverlapAndDisabledOnesNever) {
  ObjectFixture data;
  auto a = data.Build("A", 3, 0, 0);
  auto b = data.Build("B", 3, 3, 4);  // 5 apart
  // The radii 2 and 3 add up to exactly the distance of 5, so this pins the limit as inclusive; at
  // 2 + 2.99 = 4.99 the circles are apart.
  CircleCollider* ca = AddCircle(*a, 2);
  CircleCollider* cb = AddCircle(*b, 3);
  EXPECT_TRUE(ca->Overlaps(*cb));
  EXPECT_TRUE(cb->Overlaps(*ca));
  cb->radius_ = 2.99f;
  EXPECT_FALSE(ca->Overlaps(*cb));
  cb->radius_ = 3;
  // Switching off one of the two is enough, whichever of them is asked.
  cb->enabled_ = false;
  EXPECT_FALSE(ca->Overlaps(*cb));
  EXPECT_FALSE(cb->Overlaps(*ca));
}

// A shot by shooterName at a target named targetName, in both call orders.
struct Hit {
  std::string shooter, target;
  bool god;
  // targetState is compared for enemies only; the Player rows leave it at -1.
  int shotState, targetState;
  float targetDamage;
};

TEST(CircleCollider, ProjectileHits) {
  const Hit cases[] = {
      {"Player", "Fly", false, ProjectileBehavior::kHit, EnemyBehavior::kHurt, 4},
      {"Player", "Basmu", false, ProjectileBehavior::kHit, EnemyBehavior::kHurt, 4},
      {"Player", "Basmu2", false, -1, -1, 0},  // enemy names are compared whole
      {"Fly", "Basmu", false, -1, -1, 0},      // shots of a Fly never hurt enemies
      {"Fly", "Player", false, ProjectileBehavior::kHit, -1, 4},
      {"Fly", "Player", true, -1, -1, 0},      // god mode: flies on
      {"Basmu", "Player", false, -1, -1, 0},
      {"Player", "Player", false, -1, -1, 0},
      {"Gone", "Fly", false, -1, -1, 0},       // shooter no longer exists
  };
  // Either circle may be the one whose OnCollision runs, so the outcome must not depend on the
  // order.
  for (bool shotFirst : {true, false}) {
    for (const Hit& c : cases) {
      ObjectFixture data;
      GameObjectManager* manager = GameObjectManager::GetInstance();
      // The manager takes over the shooter, hence release(); the shot and the target stay with the
      // test and are never added.
      GameObject* shooter = data.Build(c.shooter, 3).release();
      manager->AddObject(shooter);
      auto shot = data.Build("EnemyProjectile", 3);
      auto* flight = Attach(*shot, new ProjectileBehavior());
      flight->damage_ = 4;
      // On a projectile target_ holds the id of the object that fired it, and the shooter is
      // looked up through it.
      flight->target_ = shooter->id_;
      if (c.shooter == "Gone") {
        // One update removes the dead shooter, so the id kept in the shot no longer leads to an
        // object.
        shooter->alive_ = false;
        manager->Update(0);
      }
      auto target = data.Build(c.target, c.target == "Player" ? 0 : 3);
      PlayerBehavior* hero = nullptr;
      EnemyBehavior* enemy = nullptr;
      if (c.target == "Player") {
        hero = Attach(*target, new PlayerBehavior());
        hero->godMode_ = c.god;
      } else {
        enemy = Attach(*target, new EnemyBehavior());
      }
      CircleCollider* shotCircle = AddCircle(*shot, 1);
      CircleCollider* targetCircle = AddCircle(*target, 1);
      if (shotFirst) {
        shotCircle->OnCollision(*targetCircle);
      } else {
        targetCircle->OnCollision(*shotCircle);
      }
      const std::string what = c.shooter + " at " + c.target;
      EXPECT_EQ(flight->nextState_, c.shotState) << what;
      if (enemy) {
        EXPECT_EQ(enemy->nextState_, c.targetState) << what;
        EXPECT_FLOAT_EQ(enemy->pendingDamage_, c.targetDamage) << what;
      } else {
        EXPECT_FLOAT_EQ(hero->pendingDamage_, c.targetDamage) << what;
        // The player remembers the shot's id, not the shooter's, and 0 when no damage was taken.
        EXPECT_EQ(hero->attacker_, c.targetDamage > 0 ? shot->id_ : 0) << what;
      }
    }
  }
}

TEST(CircleCollider, TwoProjectilesIgnoreEachOther) {
  ObjectFixture data;
  auto a = data.Build("PlayerProjectile", 3);
  auto b = data.Build("EnemyProjectile", 3);
  auto* fa = Attach(*a, new ProjectileBehavior());
  auto* fb = Attach(*b, new ProjectileBehavior());
  AddCircle(*a, 1)->OnCollision(*AddCircle(*b, 1));
  EXPECT_EQ(fa->nextState_, -1);
  EXPECT_EQ(fb->nextState_, -1);
}

}  // namespace
