/*
 * Checks how SquareCollider detects overlap, separates boxes and tells behaviours about a hit.
 * ObjectFixture builds the objects, AddBox gives them boxes, and the tests call IsColliding,
 * PushBack or OnCollision directly instead of running frames. The numbers fit slanted axes, u = x
 * / 2 + y and v = y - x / 2. IsColliding leaves a face in side_, and PushBack reads it to choose
 * the direction of its slide. The length of the slide comes from the global unscaledDt, so the
 * tests that set it put it back to 0.
 */
#include <gtest/gtest.h>

#include "core/EngineGlobals.h"
#include "core/GameObjectManager.h"
#include "gameplay/EBehavior.h"
#include "gameplay/EnemyBehavior.h"
#include "gameplay/KodamaBehavior.h"
#include "core/Physics.h"
#include "gameplay/PlayerBehavior.h"
#include "gameplay/ProjectileBehavior.h"
#include "core/SquareCollider.h"
#include "support/ObjectFixture.h"

namespace {

constexpr int kPlayer = 0, kScenery = 1, kCharacter = 3;

// The size is the full edge length, not a half extent: two boxes of size 10 just touch when their
// centres are 10 apart in u or v.
SquareCollider* AddBox(GameObject& object, bool canMove, float size, bool destructible = false) {
  auto* box = Attach(object, new SquareCollider());
  box->canMove_ = canMove;
  box->width_ = box->height_ = size;
  box->destructible_ = destructible;
  return box;
}

class SquareColliderTest : public ::testing::Test {
 protected:
  ObjectFixture data_;
};

TEST_F(SquareColliderTest, OverlapIncludesTouchingEdges) {
  auto a = data_.Build("A", kCharacter, 0, 0);
  SquareCollider* boxA = AddBox(*a, true, 10);
  // Centre (10, 5) is u = 10, v = 0: its u range starts where A's ends.
  auto b = data_.Build("B", kCharacter, 10, 5);
  SquareCollider* boxB = AddBox(*b, true, 10);
  EXPECT_TRUE(boxA->IsColliding(*boxB));
  EXPECT_TRUE(boxB->IsColliding(*boxA));
  Place(*b, 10.5f, 5.25f);  // u = 10.5: a gap of 0.5
  EXPECT_FALSE(boxA->IsColliding(*boxB));
  // B now lies exactly on A, so the disabled checks below fail because of enabled_ and not because
  // of a gap.
  Place(*b, 0, 0);
  EXPECT_FALSE(boxA->IsColliding(*boxA));
  boxB->enabled_ = false;
  EXPECT_FALSE(boxA->IsColliding(*boxB));
  EXPECT_FALSE(boxB->IsColliding(*boxA));
}

TEST_F(SquareColliderTest, SideOrNudgeAgainstScenery) {
  struct Case {
    float sceneryX, sceneryY;
    int side;
    float playerX, playerY;  // after the test
  };
  // With both offsets beyond 5, their signs pick the side: equal signs, as in (20, 30), give 2 and
  // opposite signs, as in (20, -30), give 1. Within 5 no side is recorded and the mover is nudged
  // away by 15 instead. The (2, 1) row also fixes the order: x must move before its offset is
  // examined, or y would be nudged too.
  const Case cases[] = {
      {20, 30, 2, 0, 0},   {20, -30, 1, 0, 0}, {-20, 30, 1, 0, 0}, {-20, -30, 2, 0, 0},
      {3, 30, 0, 0, -15},  // dx within 5: pushed 15 towards smaller y
      {2, 1, 0, -15, 0},   // dy within 5: x moves; dx is then 17, so y stays
      {0, 0, 0, 0, 0},     // same centre: not moved
  };
  for (const Case& c : cases) {
    auto player = data_.Build("Player", kPlayer, 0, 0);
    // Size 200 keeps the boxes overlapping at every offset in the table, even after a nudge of 15.
    SquareCollider* mover = AddBox(*player, true, 200);
    // 9 is not a side the table expects, so reading 0 later proves that IsColliding reset the
    // field.
    mover->side_ = 9;
    auto tree = data_.Build("Tree1", kScenery, c.sceneryX, c.sceneryY);
    SquareCollider* trunk = AddBox(*tree, false, 200);
    EXPECT_TRUE(mover->IsColliding(*trunk));
    EXPECT_EQ(mover->side_, c.side) << c.sceneryX << "," << c.sceneryY;
    EXPECT_FLOAT_EQ(player->Position().x, c.playerX) << c.sceneryX << "," << c.sceneryY;
    EXPECT_FLOAT_EQ(player->Position().y, c.playerY) << c.sceneryX << "," << c.sceneryY;
    // Scenery testing the mover records nothing and moves nothing.
    trunk->side_ = 9;
    EXPECT_TRUE(trunk->IsColliding(*mover));
    EXPECT_EQ(trunk->side_, 0);
  }
}

TEST_F(SquareColliderTest, PushBackRestoresThenSlidesAlongTheFace) {
  struct Case {
    int side;
    glm::vec4 velocity, velocityAfter;
  };
  // With no y velocity, a slide halves x and gives y half of that. On side 1 both keep the same
  // sign, -900 becoming (-450, -225), so v stays constant; on side 2 the signs differ, 100
  // becoming (50, -25), so u stays constant. The limit of 800 is signed: -900 still slides.
  const Case cases[] = {
      {1, {-900, 0, 0, 0}, {-450, -225, 0, 0}},
      {2, {100, 0, 0, 0}, {50, -25, 0, 0}},
      {1, {900, 0, 0, 0}, {900, 0, 0, 0}},  // above 800 in x: only restored
      {0, {100, 0, 0, 0}, {100, 0, 0, 0}},  // no face: only restored
  };
  // On side 2 the slide adds (50, -25) * 0.1 = (5, -2.5), taking the mover from (100, 200) to
  // (105, 197.5).
  unscaledDt = 0.1f;
  for (const Case& c : cases) {
    auto mover = data_.Build("Basmu", kCharacter, 1000, 1000);
    // The 5s in z and w must not reach the position: restoring takes x and y from here and yields
    // z = 0 and w = 1.
    mover->Get<Physics>()->oldTranslation_ = {100, 200, 5, 5};
    mover->Get<Physics>()->velocity_ = c.velocity;
    SquareCollider* box = AddBox(*mover, true, 10);
    box->side_ = c.side;
    // Far from both the restored and the slid position, so that the slide is not undone.
    auto rock = data_.Build("Rock1", kScenery, -5000, -5000);
    SquareCollider* wall = AddBox(*rock, false, 10);
    box->PushBack(*wall);
    const glm::vec4 restored(100, 200, 0, 1);
    const bool slides = c.velocity != c.velocityAfter;
    EXPECT_EQ(mover->Get<Physics>()->velocity_, c.velocityAfter) << c.side;
    EXPECT_EQ(mover->Position(), slides ? restored + c.velocityAfter * 0.1f : restored) << c.side;
    if (slides) {
      // A slide also moves the old position to the restored point, so a later restore has a valid
      // place to return to.
      EXPECT_EQ(mover->Get<Physics>()->oldTranslation_, restored);
    }
  }
  unscaledDt = 0;
}

// The mover is restored to (0, 0) and its slide (side 2, velocity (100, 0),
// dt 0.1) carries it 5 units towards smaller v. A box of size 10 centred at
// v = -15 is clear of the restored mover and touched by the slid one.
TEST_F(SquareColliderTest, PushBackUndoesASlideIntoAStaticBoxItWasClearOf) {
  struct Case {
    const char* what;
    bool pusherInTheWay;      // the pushing box itself lies in the slide
    bool otherCanMove;        // else a second box at (15, -7.5)
    glm::vec2 otherAt;
    bool undone;
  };
  // The box at (8, -4) has v = -8, so at size 10 it already overlaps the restored mover. Sliding
  // to v = -5 goes deeper but makes no new contact, and the slide stands. The movable box at v =
  // -15 is newly touched, yet does not block.
  const Case cases[] = {
      {"into the pushing box (the face guessed wrong)", true, false, {-5000, 0}, true},
      {"into the next static box", false, false, {15, -7.5f}, true},
      {"into a movable box", false, true, {15, -7.5f}, false},
      {"deeper into a static box it already stood in", false, false, {8, -4}, false},
      {"clear of everything", false, false, {-5000, 0}, false},
  };
  GameObjectManager* manager = GameObjectManager::GetInstance();
  unscaledDt = 0.1f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* mover = data_.Build("Basmu", kCharacter, 30, 30).release();
    // The second box is not passed to PushBack, so the objects are registered with the manager for
    // it to be found.
    manager->AddObject(mover);
    SquareCollider* box = AddBox(*mover, true, 10);
    mover->Get<Physics>()->oldTranslation_ = {0, 0, 0, 1};
    mover->Get<Physics>()->velocity_ = {100, 0, 0, 0};
    box->side_ = 2;
    const glm::vec2 pusherAt = c.pusherInTheWay ? glm::vec2(15, -7.5f) : glm::vec2(-3000, 0);
    GameObject* pusher = data_.Build("Rock1", kScenery, pusherAt.x, pusherAt.y).release();
    manager->AddObject(pusher);
    SquareCollider* wall = AddBox(*pusher, false, 10);
    GameObject* other = data_.Build("Rock2", kScenery, c.otherAt.x, c.otherAt.y).release();
    manager->AddObject(other);
    AddBox(*other, c.otherCanMove, 10);
    box->PushBack(*wall);
    // Undoing resets only the position to the restored point. The velocity checked next is the
    // slid one in all rows.
    EXPECT_EQ(mover->Position(), c.undone ? glm::vec4(0, 0, 0, 1) : glm::vec4(5, -2.5f, 0, 1));
    EXPECT_EQ(mover->Get<Physics>()->velocity_, glm::vec4(50, -25, 0, 0)) << "the slid velocity stands";
    // Empties the manager so that boxes from this row cannot block the slide in the next.
    manager->Clear();
  }
  unscaledDt = 0;
}

TEST_F(SquareColliderTest, StaticBoxPushesMoversBackButNotSpirits) {
  auto rock = data_.Build("Rock1", kScenery, 0, 0);
  SquareCollider* wall = AddBox(*rock, false, 100);
  auto basmu = data_.Build("Basmu", kCharacter, 10, 10);
  basmu->Get<Physics>()->oldTranslation_ = {-300, 0, 0, 0};
  SquareCollider* enemyBox = AddBox(*basmu, true, 100);
  auto spirit = data_.Build("Kodama2", kCharacter, 10, 10);
  spirit->Get<Physics>()->oldTranslation_ = {-300, 0, 0, 0};
  SquareCollider* spiritBox = AddBox(*spirit, true, 100);
  // The collision is raised on the static box, yet it is the other object that has to move.
  wall->OnCollision(*enemyBox);
  wall->OnCollision(*spiritBox);
  EXPECT_EQ(basmu->Position(), glm::vec4(-300, 0, 0, 1));
  // Built and boxed like the Basmu apart from its name, the spirit keeps its place. Its w of 0
  // also shows that no restore ran, since that would have written 1.
  EXPECT_EQ(spirit->Position(), glm::vec4(10, 10, 0, 0));
}

TEST_F(SquareColliderTest, ProjectileStopsOnSceneryInEitherOrder) {
  for (bool projectileFirst : {true, false}) {
    auto shot = data_.Build("PlayerProjectile", kCharacter);
    auto* flight = Attach(*shot, new ProjectileBehavior());
    shot->Get<Physics>()->velocity_ = {300, 10, 0, 0};
    SquareCollider* shotBox = AddBox(*shot, true, 4);
    auto tree = data_.Build("Tree1", kScenery);
    SquareCollider* trunk = AddBox(*tree, false, 4);
    if (projectileFirst) {
      shotBox->OnCollision(*trunk);
    } else {
      trunk->OnCollision(*shotBox);
    }
    EXPECT_EQ(shot->Get<Physics>()->velocity_, glm::vec4(0)) << projectileFirst;
    // Only the request is checked, because no Update runs here to carry out the switch.
    EXPECT_EQ(flight->nextState_, ProjectileBehavior::kMiss) << projectileFirst;
  }
}

TEST_F(SquareColliderTest, PlayerContactDashAndGodMode) {
  struct Case {
    bool dashing, god;
    int enemyRequest;
    float enemyDamage, playerDamage;
    bool attackerSet;
  };
  // A dash sends damage one way, to the enemy, and requests its hurt state. Without a dash the
  // player takes the enemy's attackDamage_ of 2, unless god mode drops both the damage and the
  // record of the attacker.
  const Case cases[] = {
      {true, false, EnemyBehavior::kHurt, 5, 0, false},
      {true, true, EnemyBehavior::kHurt, 5, 0, false},  // god mode still deals dash damage
      {false, false, -1, 0, 2, true},
      {false, true, -1, 0, 0, false},
  };
  for (const Case& c : cases) {
    auto player = data_.Build("Player", kPlayer);
    auto* hero = Attach(*player, new PlayerBehavior());
    hero->dashDamage_ = 5;
    hero->godMode_ = c.god;
    hero->state_ = c.dashing ? PlayerBehavior::kDash : -1;
    SquareCollider* heroBox = AddBox(*player, true, 10);
    auto basmu = data_.Build("Basmu", kCharacter);
    auto* enemy = Attach(*basmu, new EnemyBehavior());
    enemy->attackDamage_ = 2;
    SquareCollider* enemyBox = AddBox(*basmu, true, 10, true);
    heroBox->OnCollision(*enemyBox);
    EXPECT_EQ(enemy->nextState_, c.enemyRequest);
    EXPECT_FLOAT_EQ(enemy->pendingDamage_, c.enemyDamage);
    EXPECT_FLOAT_EQ(hero->pendingDamage_, c.playerDamage);
    // The attacker is kept as an object id, with 0 for none.
    EXPECT_EQ(hero->attacker_, c.attackerSet ? basmu->id_ : 0);
  }
}

TEST_F(SquareColliderTest, PlayerFindsSpiritsOnly) {
  auto player = data_.Build("Player", kPlayer);
  SquareCollider* heroBox = AddBox(*player, true, 10);
  auto spirit = data_.Build("Kodama1", kCharacter);
  auto* kodama = Attach(*spirit, new KodamaBehavior());
  auto elder = data_.Build("ElderKodama", kCharacter);
  auto* plain = Attach(*elder, new EBehavior());
  heroBox->OnCollision(*AddBox(*spirit, true, 10));
  // The elder's name contains "Kodama" as well, but it must not receive the follow request.
  heroBox->OnCollision(*AddBox(*elder, true, 10));
  EXPECT_EQ(kodama->nextState_, KodamaBehavior::kFollow);
  EXPECT_EQ(plain->nextState_, -1);
}

}  // namespace
