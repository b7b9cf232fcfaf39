/*
 * Steps an enemy's state machine by hand and reads back what each state does to its velocity,
 * colliders, hit points, sounds and next request. A test writes nextState_ and the following
 * update enters that state, so a state that requests another needs one more update before the
 * change shows. The player in the world is the target for choices, chases, charges and shots. The
 * random generator is shared, so a test that predicts a choice reseeds it and repeats the draws in
 * the same order. The last tests load and save the behaviour as JSON without running it.
 */
#include "gameplay/EnemyBehavior.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include <cereal/archives/json.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/DataPaths.h"
#include "core/EngineException.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/ModuleLoader.h"
#include "core/TimerModule.h"
#include "core/Transform.h"
#include "core/CircleCollider.h"
#include "gameplay/Hitpoints.h"
#include "core/Physics.h"
#include "gameplay/PlayerBehavior.h"
#include "gameplay/ProjectileBehavior.h"
#include "gameplay/SpawnInfo.h"
#include "core/SquareCollider.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/animation/GraphicsModule.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/animation/VFXManager.h"
#include "platform/Random.h"
#include "support/DebugKeysOn.h"
#include "support/ObjectFixture.h"
#include "support/ShippedWorld.h"

namespace {

// The result is dereferenced unchecked, so the object must carry an EnemyBehavior. A projectile or
// the player must not be passed here.
EnemyBehavior& Behaviour(GameObject& enemy) { return *enemy.GetBehavior<EnemyBehavior>(); }
glm::vec4 Velocity(const GameObject& object) { return object.Get<Physics>()->velocity_; }
Hitpoints& Health(GameObject& object) { return *object.Get<Hitpoints>(); }

// Requests a state and runs the update that enters it.
void Enter(GameObject& enemy, int state, float dt = 0.0f) {
  // With the default step of 0 no time passes: timers keep their full duration and the enemy stays
  // where it is, so only the effects of entering the state are seen.
  Behaviour(enemy).nextState_ = state;
  enemy.Update(dt);
}

// One frame of the enemy as the engine runs it: the object, then the animations.
void Step(GameObject& enemy, float dt) {
  enemy.Update(dt);
  AnimationManager::GetInstance()->Update(dt);
}

// Steps until the enemy is in the state (or a few seconds have passed); returns the time taken.
float StepUntil(GameObject& enemy, int state, float dt = 0.05f) {
  float elapsed = 0;
  // The state is tested before stepping, so an enemy already there returns 0. The limit of five
  // seconds ends the loop when the state is never reached. The result is a multiple of dt, so
  // callers have to allow for a step or two.
  for (; enemy.GetBehavior<EnemyBehavior>()->state_ != state && elapsed < 5.0f; elapsed += dt) Step(enemy, dt);
  return elapsed;
}

// A velocity of the given speed in x and y, pointing from one point to another.
void ExpectHeading(const glm::vec4& v, glm::vec2 from, glm::vec2 to, float speed) {
  // The dot product of two unit vectors is the cosine of the angle between them, so 1e-4 allows a
  // deviation of about 0.8 degrees. The two points must differ, since normalising a zero vector
  // gives no usable direction.
  EXPECT_NEAR(glm::length(glm::vec2(v)), speed, 0.5f);
  EXPECT_NEAR(glm::dot(glm::normalize(glm::vec2(v)), glm::normalize(to - from)), 1.0f, 1e-4f);
}

void PressFreezeKey(bool pressed) {
  // The key stays pressed until it is released by another call, because nothing here polls the
  // real keyboard. An enemy updated twice while it is pressed would freeze and thaw again.
  InputSystem::GetInstance()->keyStates_[EnemyBehavior::kFreezeKey] = pressed ? KeyState::Pressed : KeyState::Up;
}

TEST(EnemyChoice, TheDrawWalksTheWeightsInOrder) {
  struct Case {
    int r;
    int state;
  };
  // The weights add up to the limits 50, 90, 100 and 120. A draw of 89 is past Chase, leaves 39 of
  // Strafe's 40 and so picks Strafe, while 90 moves on to Idle. The total of 120 also shows that
  // shooting and retreating start with no weight.
  EnemyBehavior defaults;  // 50 Chase, 40 Strafe, 10 Idle, 20 Anticipation
  ASSERT_EQ(defaults.TotalWeight(), 120);
  for (const Case c : {Case{0, EnemyBehavior::kChase}, Case{49, EnemyBehavior::kChase}, Case{50, EnemyBehavior::kStrafe},
                       Case{89, EnemyBehavior::kStrafe}, Case{90, EnemyBehavior::kIdle}, Case{99, EnemyBehavior::kIdle},
                       Case{100, EnemyBehavior::kAnticipation}, Case{119, EnemyBehavior::kAnticipation}}) {
    EXPECT_EQ(defaults.PickState(c.r), c.state) << c.r;
  }
  EnemyBehavior spitter;
  // A weight of zero must never be picked, not even by a draw of 0. Here 0 and 1 fall to the shot,
  // with its weight of 2, and 2 falls to the retreat.
  spitter.moveWeight_ = spitter.strafeWeight_ = spitter.idleWeight_ = spitter.dashWeight_ = 0;
  spitter.shootWeight_ = 2;
  spitter.retreatWeight_ = 1;
  EXPECT_EQ(spitter.PickState(0), EnemyBehavior::kShoot);
  EXPECT_EQ(spitter.PickState(1), EnemyBehavior::kShoot);
  EXPECT_EQ(spitter.PickState(2), EnemyBehavior::kRetreat);
}

TEST(EnemyChoice, AChoiceUsesTheGameGeneratorAndOnlyActsWithTheTargetStrictlyInRange) {
  ShippedWorld world;
  GameObject& player = world.AddPlayer(0, 0);
  GameObject& basmu = world.AddCharacter("Basmu", 1000, 0);
  EnemyBehavior& enemy = Behaviour(basmu);
  for (bool inRange : {true, false}) {
    if (!inRange) {  // exactly at the aggression range counts as outside
      // The range test is a strict less-than, so a distance equal to the range fails it. Updates
      // with a step of 0 do not move the enemy, which keeps this distance exact for all the seeds.
      player.Get<Transform>()->position_ = basmu.Position() + glm::vec4(enemy.agroRange_, 0, 0, 0);
    }
    for (unsigned seed = 1; seed <= 8; ++seed) {
      // Going back to idle first makes the following request a real change of state, so that the
      // entry code and its draw run again.
      Enter(basmu, EnemyBehavior::kIdle);
      Random::Seed(seed);
      Random::Next();  // the choice state's own duration, drawn on entry
      const int expected = inRange ? enemy.PickState(Random::Next() % enemy.TotalWeight()) : EnemyBehavior::kIdle;
      Random::Seed(seed);
      Enter(basmu, EnemyBehavior::kChoose);
      // The choice is compared through nextState_ because it has only been requested. The enemy
      // would enter it on its next update.
      EXPECT_EQ(enemy.nextState_, expected) << seed << (inRange ? " in range" : " at the range");
    }
  }
}

TEST(EnemyChoice, AStateLastsARandomTimeWithinTheBoundsAndEqualBoundsFixIt) {
  ShippedWorld world;
  world.AddPlayer(0, 0);
  GameObject& basmu = world.AddCharacter("Basmu", 500, 0);
  EnemyBehavior& enemy = Behaviour(basmu);
  for (int i = 0; i < 50; ++i) {
    // Alternating between two states makes every pass a fresh entry that sets the timer again. No
    // time passes during the update, so the remaining time is the full duration drawn.
    Enter(basmu, i % 2 ? EnemyBehavior::kChoose : EnemyBehavior::kIdle);
    const float t = basmu.Get<TimerModule>()->Remaining(enemy.stateTimer_);
    EXPECT_GE(t, enemy.behaviorDurationLowerBound_);
    EXPECT_LE(t, enemy.behaviorDurationUpperBound_);
  }
  EXPECT_EQ(basmu.Get<TimerModule>()->timers_.size(), 1u) << "one record serves every state";
  // With equal bounds the range has no width, and the result must be exactly that bound.
  enemy.behaviorDurationLowerBound_ = enemy.behaviorDurationUpperBound_ = 0.7f;
  Enter(basmu, EnemyBehavior::kIdle);
  Enter(basmu, EnemyBehavior::kChoose);
  EXPECT_FLOAT_EQ(basmu.Get<TimerModule>()->Remaining(enemy.stateTimer_), 0.7f);
}

TEST(EnemyHurt, DamageIsTruncatedClampedAndKillsAtTheMinimum) {
  struct Case {
    int hp;
    float damage;
    int after;
    bool dies;
  };
  // The damage loses its fraction before it is subtracted: 3 - 2.5 becomes 3 - 2 = 1, whereas
  // truncating the difference would give 0. The result is then held between 0 and the maximum of
  // 2, so damage of 5 stops at 0 and damage of -5 turns 1 into 2 rather than 6.
  for (const Case c : {Case{2, 0.9f, 2, false}, Case{3, 2.5f, 1, false}, Case{2, 2.0f, 0, true},
                       Case{1, 5.0f, 0, true}, Case{1, -5.0f, 2, false}}) {
    ShippedWorld world;
    world.AddPlayer(0, 0);
    GameObject& basmu = world.AddCharacter("Basmu", 500, 0);
    Health(basmu).currHP_ = c.hp;
    Behaviour(basmu).pendingDamage_ = c.damage;
    Enter(basmu, EnemyBehavior::kHurt);
    EXPECT_EQ(Health(basmu).currHP_, c.after) << c.hp << " - " << c.damage;
    EXPECT_EQ(Behaviour(basmu).nextState_ == EnemyBehavior::kDeath, c.dies) << c.hp << " - " << c.damage;
    EXPECT_FALSE(basmu.Get<CircleCollider>()->enabled_) << "no second hit while hurt";
  }
}

TEST(EnemyHurt, AHitKnocksTheEnemyAwayThenItRecoversAfterHalfASecond) {
  ShippedWorld world;
  world.AddPlayer(0, 0);
  GameObject& fly = world.AddCharacter("Fly", 0, 300);
  // Raised so that one point of damage leaves the enemy alive. At zero hit points it would go on
  // to die instead of recovering.
  Health(fly).currHP_ = Health(fly).maxHP_ = 3;
  Behaviour(fly).pendingDamage_ = 1;
  Enter(fly, EnemyBehavior::kHurt);
  const glm::vec4 v = Velocity(fly);
  EXPECT_NEAR(glm::length(glm::vec2(v)), 100.0f, 0.01f);
  EXPECT_GT(v.y, 0.0f) << "away from the player below";
  // Time is counted in steps of 0.05 s, so the tolerance of 0.11 covers two steps and a little
  // rounding.
  EXPECT_NEAR(StepUntil(fly, EnemyBehavior::kIdle), 0.5f, 0.11f);
  EXPECT_EQ(Behaviour(fly).state_, EnemyBehavior::kIdle);
  EXPECT_TRUE(fly.Get<CircleCollider>()->enabled_);
  EXPECT_FLOAT_EQ(fly.Get<GraphicsModule>()->color_.w, 1.0f);
}

TEST(EnemyHurt, ADashThatStillOverlapsShowsTheHitEffectAndOneThatLeftDoesNot) {
  for (bool overlapping : {true, false}) {
    SCOPED_TRACE(overlapping ? "overlapping" : "already past");
    ShippedWorld world;
    GameObject& player = world.AddPlayer(0, 0);
    // The state is written directly, without entering it, so the player counts as dashing but has
    // not moved from its place.
    player.GetBehavior<PlayerBehavior>()->state_ = PlayerBehavior::kDash;
    GameObject& basmu = world.AddCharacter("Basmu", 0, 0);
    // The two boxes sit at different heights on their objects. Shifting the enemy by the
    // difference lines them up: with offsets of 30 and 10 it would stand 20 higher, and both boxes
    // would be centred 30 above the player's position.
    const glm::vec4 offsets(0, player.Get<SquareCollider>()->yOffset_ - basmu.Get<SquareCollider>()->yOffset_, 0, 0);
    // The boxes on one spot, or the enemy's 600 to the right of the player's.
    basmu.Get<Transform>()->position_ = player.Position() + offsets + glm::vec4(overlapping ? 0 : 600, 0, 0, 0);
    Health(basmu).currHP_ = Health(basmu).maxHP_ = 5;
    Behaviour(basmu).pendingDamage_ = 1;
    TextureManager::GetInstance()->AddTextureRecord("PlayerProjectileRangedAttackHit", Texture{0, 256, 64, 1, 4});
    Enter(basmu, EnemyBehavior::kHurt);
    const auto& effects = VFXManager::GetInstance()->active_;
    // This has to be an assertion that stops the test, because front() on an empty list is
    // undefined.
    ASSERT_EQ(effects.size(), overlapping ? 1u : 0u);
    if (overlapping) {
      EXPECT_EQ(effects.front().anim_, "PlayerProjectileRangedAttackHit");
    }
    EXPECT_EQ(Health(basmu).currHP_, 4) << "the damage applies either way";
  }
}

TEST(EnemyDeath, ADyingEnemyStaysUntilItsDeathAnimationHasPlayedThenGoes) {
  ShippedWorld world;
  world.AddPlayer(0, 0);
  GameObject& basmu = world.AddCharacter("Basmu", 500, 0);
  Health(basmu).currHP_ = 1;
  Behaviour(basmu).pendingDamage_ = 1;
  Enter(basmu, EnemyBehavior::kHurt);
  // The hit only requested death. This second update enters it, which stops the enemy, switches
  // off its box and starts the death sound.
  basmu.Update(0.0f);
  ASSERT_EQ(Behaviour(basmu).state_, EnemyBehavior::kDeath);
  EXPECT_EQ(Velocity(basmu), glm::vec4(0.0f));
  EXPECT_FALSE(basmu.Get<SquareCollider>()->enabled_);
  EXPECT_EQ(world.Listed("SwordHit"), 1);
  EXPECT_EQ(world.Listed("BasmuDeath"), 1);
  float elapsed = 0;
  // The animation needs 10 x 0.08 = 0.8 s, or sixteen steps of 0.05. The animations are stepped
  // along with the enemy because its removal waits for them.
  for (; basmu.alive_ && elapsed < 3.0f; elapsed += 0.05f) Step(basmu, 0.05f);
  EXPECT_FALSE(basmu.alive_);
  EXPECT_GT(elapsed, 0.75f) << "the ten frames of 0.08 s had to play out, whatever the state timer did";
  EXPECT_FLOAT_EQ(basmu.Get<GraphicsModule>()->color_.w, 0.0f);
}

TEST(EnemyCharge, AWindUpAimsThenTheChargeRunsAtThreeTimesTheSpeedToTheCapturedPoint) {
  ShippedWorld world;
  GameObject& player = world.AddPlayer(600, 800);
  GameObject& basmu = world.AddCharacter("Basmu", 0, 0);
  Enter(basmu, EnemyBehavior::kAnticipation);
  // The aim is the centre of the player's box, not the player's position. It is saved on entering
  // the wind-up, so the later move to x = -3000 must not turn the charge.
  const glm::vec4 aim = BoxCentre(player);
  EXPECT_EQ(Behaviour(basmu).targetPosition_, aim);
  EXPECT_EQ(Velocity(basmu), glm::vec4(0.0f)) << "it stands while winding up";
  player.Get<Transform>()->position_ = {-3000, 0, 0, 1};  // moving away does not change the aim
  EXPECT_NEAR(StepUntil(basmu, EnemyBehavior::kCharge), 0.5f, 0.11f) << "the wind-up lasts half a second";
  ASSERT_EQ(Behaviour(basmu).state_, EnemyBehavior::kCharge);
  EXPECT_EQ(world.Listed("BasmuAttack"), 1);
  // The speed of 900 is three times 300. The direction is measured from where the enemy stands now
  // to the saved point.
  ExpectHeading(Velocity(basmu), basmu.Position(), aim, 900.0f);
}

TEST(EnemyCharge, ArrivingAtTheAimPointOrStandingOnTheTargetGivesNoVelocity) {
  ShippedWorld world;
  GameObject& player = world.AddPlayer(0, 0);
  GameObject& basmu = world.AddCharacter("Basmu", 0, 0);
  EnemyBehavior& enemy = Behaviour(basmu);
  Enter(basmu, EnemyBehavior::kCharge);
  // Overwriting the aim after entry puts the enemy exactly on its goal. The direction then has
  // zero length, and dividing by that length would fill the velocity with NaN.
  enemy.targetPosition_ = basmu.Position();
  basmu.Update(0.0f);
  EXPECT_EQ(Velocity(basmu), glm::vec4(0.0f));
  const auto* box = player.Get<SquareCollider>();
  const glm::vec4 offsets(box->xOffset_, box->yOffset_, 0, 0);
  player.Get<Transform>()->position_ = basmu.Position() - offsets;  // its box centre on the enemy's position
  enemy.Chase();
  EXPECT_EQ(Velocity(basmu), glm::vec4(0.0f));
  // The knock-back is measured from box to box, while the chase above goes from the enemy's
  // position to the player's box. A zero direction therefore needs a different placement for each.
  player.Get<Transform>()->position_ = BoxCentre(basmu) - offsets;  // the two boxes on one spot
  Health(basmu).currHP_ = Health(basmu).maxHP_ = 5;
  enemy.pendingDamage_ = 1;
  Enter(basmu, EnemyBehavior::kHurt);
  EXPECT_EQ(Velocity(basmu), glm::vec4(0.0f)) << "a knock-back with no direction";
}

TEST(EnemyMoves, ChaseHeadsForTheTargetsBoxAndStrafeCrossesTheLine) {
  ShippedWorld world;
  GameObject& player = world.AddPlayer(0, 1000);
  GameObject& basmu = world.AddCharacter("Basmu", 0, 0);
  EnemyBehavior& enemy = Behaviour(basmu);
  // Called directly, without a state change, so the velocity comes from this method alone.
  enemy.Chase();
  ExpectHeading(Velocity(basmu), basmu.Position(), BoxCentre(player), enemy.speed_);
  // The player is straight above, so crossing the line means moving purely sideways: side 0 gives
  // (-speed, 0) and side 1 gives (speed, 0).
  for (int side : {0, 1}) {
    enemy.strafeSide_ = side;
    enemy.Strafe();
    const glm::vec4 s = Velocity(basmu);
    EXPECT_NEAR(s.y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(s.x, side ? enemy.speed_ : -enemy.speed_) << side;
  }
}

TEST(EnemySounds, TheKindIsTheNameBasmuAndEveryOtherNameSoundsLikeTheFlier) {
  struct Case {
    const char* name;
    int state;
    const char* sound;
  };
  // The charge is the exception to the split by name: both kinds use the same attack sound.
  for (const Case c : {Case{"Basmu", EnemyBehavior::kChase, "BasmuSteps"}, Case{"Fly", EnemyBehavior::kChase, "BaccuFlight"},
                       Case{"Fly", EnemyBehavior::kRetreat, "BaccuFlight"}, Case{"Basmu", EnemyBehavior::kHurt, "BasmuHurt"},
                       Case{"Fly", EnemyBehavior::kHurt, "BaccuDamage"}, Case{"Fly", EnemyBehavior::kDeath, "BaccuDeath"},
                       Case{"Basmu", EnemyBehavior::kCharge, "BasmuAttack"}, Case{"Fly", EnemyBehavior::kCharge, "BasmuAttack"},
                       Case{"Fly", EnemyBehavior::kShoot, "BaccuSpit"}}) {
    ShippedWorld world;
    world.AddPlayer(0, 0);
    GameObject& enemy = world.AddCharacter(c.name, 400, 300);
    // Needed by the hurt cases, which take one point of damage and must survive it. The extra
    // health makes no difference to the expected sound in the others.
    Health(enemy).currHP_ = Health(enemy).maxHP_ = 5;
    Behaviour(enemy).pendingDamage_ = 1;
    Enter(enemy, c.state);
    EXPECT_EQ(world.Listed(c.sound), 1) << c.name << " in " << c.state;
  }
  // The moving loops stop when the state is left.
  ShippedWorld world;
  world.AddPlayer(0, 0);
  GameObject& basmu = world.AddCharacter("Basmu", 400, 300);
  Enter(basmu, EnemyBehavior::kStrafe);
  ASSERT_EQ(world.Listed("BasmuSteps"), 1);
  Enter(basmu, EnemyBehavior::kIdle);
  EXPECT_EQ(world.Listed("BasmuSteps"), 0);
}

TEST(EnemyShot, TheFlierSpitsAProjectileOfItsOwnAtThePlayersCircle) {
  ShippedWorld world;
  GameObject& player = world.AddPlayer(0, 0);
  GameObject& fly = world.AddCharacter("Fly", 800, 0);
  EnemyBehavior& enemy = Behaviour(fly);
  Enter(fly, EnemyBehavior::kShoot);
  auto& objects = GameObjectManager::GetInstance()->objects_;
  // The player, the flier and the new shot make three. New objects are added at the end, so the
  // shot is the last one.
  ASSERT_EQ(objects.size(), 3u);
  GameObject& shot = *objects.back();
  ASSERT_EQ(shot.name_, "EnemyProjectile");
  auto* flight = shot.GetBehavior<ProjectileBehavior>();
  // For an enemy's shot this holds the flier that fired it, not the player it is aimed at.
  EXPECT_EQ(flight->Target(), &fly);
  EXPECT_FLOAT_EQ(flight->damage_, enemy.bulletDamage_);
  EXPECT_EQ(flight->nextState_, ProjectileBehavior::kFlying);
  EXPECT_EQ(shot.Position(), fly.Position());
  // Shots aim at the centre of the player's circle, unlike chases and charges, which use the box.
  ExpectHeading(Velocity(shot), fly.Position(), CircleCentre(player), enemy.bulletSpeed_);
  EXPECT_EQ(shot.Get<GraphicsModule>()->currentAnimation_, "EnemyProjectileRangedAttack");
}

TEST(EnemySpawn, AnEncounterEnemyFadesInWithoutCollidersThenChooses) {
  ShippedWorld world;
  world.AddPlayer(0, 0);
  std::unique_ptr<GameObject> made(SpawnInfo{"Fly", 3, {700, 0, 0, 1}}.CreateObject());
  ASSERT_NE(made, nullptr);
  GameObject& fly = *made;
  // Ownership passes from the unique_ptr to the object manager here. The reference taken before
  // the release still points to the same object.
  GameObjectManager::GetInstance()->AddObject(made.release());
  EXPECT_EQ(fly.Position(), glm::vec4(700, 0, 0, 1));
  // One update both enters the state, setting the opacity to 0, and adds its own 0.1 s, so the
  // first value seen is 0.1 rather than 0.
  fly.Update(0.1f);
  EXPECT_EQ(Behaviour(fly).state_, EnemyBehavior::kSpawn);
  EXPECT_FALSE(fly.Get<SquareCollider>()->enabled_);
  EXPECT_FALSE(fly.Get<CircleCollider>()->enabled_);
  EXPECT_NEAR(fly.Get<GraphicsModule>()->color_.w, 0.1f, 1e-6f) << "from 0, plus this update's time";
  // The count is bounded so that a spawn state that never ends fails the next check instead of
  // looping forever.
  for (int i = 0; i < 16 && Behaviour(fly).state_ == EnemyBehavior::kSpawn; ++i) fly.Update(0.1f);
  EXPECT_NE(Behaviour(fly).state_, EnemyBehavior::kSpawn);
  EXPECT_TRUE(fly.Get<SquareCollider>()->enabled_);
  EXPECT_TRUE(fly.Get<CircleCollider>()->enabled_);
}

TEST(EnemyFreeze, TheOKeyHoldsEveryEnemyAndAHitWaitsForTheThaw) {
  ShippedWorld world;
  world.AddPlayer(0, 0);
  GameObject& basmu = world.AddCharacter("Basmu", 400, 0);
  GameObject& fly = world.AddCharacter("Fly", -400, 0);
  Enter(basmu, EnemyBehavior::kChase);
  PressFreezeKey(true);
  // While debug keys are off the press must have no effect at all.
  basmu.Update(0.1f);
  PressFreezeKey(false);
  EXPECT_FALSE(Behaviour(basmu).frozen_) << "a debug key, off unless asked for";
  const DebugKeysOn debugKeys;
  PressFreezeKey(true);
  // An enemy reads the key in its own update, so both have to be updated while it is pressed. It
  // is released straight afterwards so that a later update does not toggle the freeze back.
  basmu.Update(0.1f);
  fly.Update(0.1f);
  PressFreezeKey(false);
  EXPECT_TRUE(Behaviour(basmu).frozen_);
  EXPECT_TRUE(Behaviour(fly).frozen_);
  EXPECT_EQ(Velocity(basmu), glm::vec4(0.0f));

  Health(basmu).currHP_ = 1;
  Behaviour(basmu).pendingDamage_ = 1;
  Enter(basmu, EnemyBehavior::kHurt, 0.1f);
  EXPECT_EQ(Behaviour(basmu).state_, EnemyBehavior::kHurt) << "the hit still lands";
  EXPECT_EQ(Health(basmu).currHP_, 0);
  // Three seconds pass, far longer than the death animation needs. The change from hurt to death
  // still goes through while frozen, but the removal does not.
  for (int i = 0; i < 30; ++i) Step(basmu, 0.1f);
  EXPECT_EQ(Behaviour(basmu).state_, EnemyBehavior::kDeath) << "at the minimum it still dies, frozen";
  EXPECT_TRUE(basmu.alive_) << "a frozen enemy never finishes dying";
  PressFreezeKey(true);
  // A single step with the key pressed thaws the enemy. Holding it for a second step would freeze
  // it again.
  Step(basmu, 0.1f);
  PressFreezeKey(false);
  for (int i = 0; i < 30 && basmu.alive_; ++i) Step(basmu, 0.1f);
  EXPECT_FALSE(basmu.alive_);
}

TEST(EnemyTarget, WithThePlayerGoneAnEnemyIdlesInPlace) {
  ShippedWorld world;
  GameObject& player = world.AddPlayer(0, 0);
  GameObject& basmu = world.AddCharacter("Basmu", 300, 0);
  ShippedWorld::Delete(player);
  EnemyBehavior& enemy = Behaviour(basmu);
  // The range is large enough to include anything in the world, so only the missing target can
  // make this false.
  EXPECT_FALSE(enemy.IsTargetInRange(1e9f));
  EXPECT_EQ(enemy.Chase(), 0.0f);
  Enter(basmu, EnemyBehavior::kShoot);  // nobody to aim at: no shot
  // The enemy itself is the one object left. A second would be a shot fired at nobody.
  EXPECT_EQ(GameObjectManager::GetInstance()->objects_.size(), 1u);
  Enter(basmu, EnemyBehavior::kChoose);
  EXPECT_EQ(enemy.nextState_, EnemyBehavior::kIdle);
  EXPECT_EQ(Velocity(basmu), glm::vec4(0.0f));
}

std::string BehaviourRecord(const std::string& weights) {
  // The weights come last and the fixed part ends in a comma, so the argument must be a list of
  // keys with no comma at its end.
  return ObjectFixture::Record(
      "EnemyBehavior", R"("Behavior": {"Module": {}, "behaviorType_": 1}, "speed_": 300, "attackDamage_": 1,
      "attackRange_": 100, "dashChargeTime_": 0, "bulletSpeed_": 0, "bulletDamage_": 0, "agroRange_": 1500,
      "dashCD_": 0, "behaviorDurationLowerBound_": 0.2, "behaviorDurationUpperBound_": 0.5, )" + weights);
}

TEST(EnemyFile, WeightsThatCannotBeDrawnFromAreRefusedNamingTheFile) {
  struct Case {
    const char* weights;
    bool refused;
  };
  for (const Case c :
       {Case{R"("moveWeight_": 0, "strafeWeight_": 0, "idleWeight_": 0, "dashWeight_": 0, "shootWeight_": 0, "retreatWeight_": 0)", true},
        Case{R"("moveWeight_": 5, "strafeWeight_": -5, "idleWeight_": 1, "dashWeight_": 0, "shootWeight_": 0, "retreatWeight_": 0)", true},
        Case{R"("moveWeight_": 0, "strafeWeight_": 0, "idleWeight_": 1, "dashWeight_": 0, "shootWeight_": 0, "retreatWeight_": 0)", false}}) {
    ObjectFixture data;
    data.Define("Basmu", {{"Behavior", BehaviourRecord(c.weights)}});
    if (!c.refused) {
      std::unique_ptr<Module> read(LoadModule("Basmu", ModuleType::Behavior));
      EXPECT_NE(dynamic_cast<EnemyBehavior*>(read.get()), nullptr) << c.weights;
      continue;
    }
    try {
      // The loader returns an owned pointer, so the delete frees the module if the bad weights are
      // accepted after all.
      delete LoadModule("Basmu", ModuleType::Behavior);
      ADD_FAILURE() << "accepted: " << c.weights;
    } catch (const EngineException& e) {
      EXPECT_EQ(e.code_, 49);
      EXPECT_NE(e.message_.find(data.dir().path() + "/Basmu/Behavior.json"), std::string::npos) << e.message_;
      EXPECT_NE(e.message_.find("weight"), std::string::npos) << e.message_;
    }
  }
}

TEST(EnemyFile, TheSavedFormIsRegisteredAndReadsBackEveryKey) {
  auto written = std::make_shared<EnemyBehavior>();
  written->speed_ = 250;
  written->bulletSpeed_ = 900;
  written->bulletDamage_ = 2;
  written->agroRange_ = 1200;
  written->behaviorDurationUpperBound_ = 0.9f;
  written->shootWeight_ = 30;
  written->retreatWeight_ = 3;
  std::ostringstream out;
  {
    // The archive writes its closing braces in its destructor, so the text is complete only after
    // this block ends.
    cereal::JSONOutputArchive archive(out);
    // Saving through a pointer to the base class makes cereal write the registered type name
    // beside the data. An unregistered type would throw here.
    archive(cereal::make_nvp("value0", std::shared_ptr<Module>(written)));
  }
  EXPECT_NE(out.str().find(R"("polymorphic_name": "EnemyBehavior")"), std::string::npos);
  EXPECT_EQ(out.str().find("pendingDamage_"), std::string::npos) << "run-time fields are not saved";
  std::istringstream in(out.str());
  std::shared_ptr<Module> read;
  {
    cereal::JSONInputArchive archive(in);
    // No name is given, so the value is read in order. The type name in the text is what makes
    // cereal build an EnemyBehavior behind the base pointer.
    archive(read);
  }
  auto* back = dynamic_cast<EnemyBehavior*>(read.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->behaviorType_, 1);
  EXPECT_FLOAT_EQ(back->speed_, 250);
  EXPECT_FLOAT_EQ(back->bulletSpeed_, 900);
  EXPECT_FLOAT_EQ(back->bulletDamage_, 2);
  EXPECT_FLOAT_EQ(back->agroRange_, 1200);
  EXPECT_FLOAT_EQ(back->behaviorDurationUpperBound_, 0.9f);
  EXPECT_EQ(back->shootWeight_, 30);
  EXPECT_EQ(back->retreatWeight_, 3);
  // The default weights of 120 plus 30 for shooting and 3 for retreating give 153, so the weights
  // that were not changed have survived the round trip too.
  EXPECT_EQ(back->TotalWeight(), 153);
}

}  // namespace
