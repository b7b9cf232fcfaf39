/*
 * Plays whole frames through PlayerFixture and checks how the player runs, dashes, takes hits,
 * dies, respawns and sounds its footsteps. Step(t) advances the game by t seconds, and steps of 0
 * let a key change from pressed to held, or a requested state take effect, without time passing.
 * Input reaches the behaviour through the keys and the mouse, damage through pendingDamage_.
 * Because building the player starts the dash cooldown, tests that need a dash or a hit call
 * Settle first.
 */
#include "gameplay/PlayerBehavior.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/GameObjectManager.h"
#include "core/SoundSystem.h"
#include "core/TimerModule.h"
#include "core/Transform.h"
#include "core/CircleCollider.h"
#include "gameplay/FloorMaterial.h"
#include "gameplay/Hitpoints.h"
#include "core/Physics.h"
#include "core/SquareCollider.h"
#include "graphics/passes/DrawLayers.h"
#include "graphics/animation/GraphicsModule.h"
#include "graphics/animation/VFXManager.h"
#include "support/DrawQueueReader.h"
#include "support/PlayerFixture.h"

namespace {

using P = PlayerFixture;

glm::vec4 Velocity(const GameObject& object) { return object.Get<Physics>()->velocity_; }

// Holds the keys down and steps twice, so that they read Held.
void Hold(PlayerFixture& f, std::initializer_list<int> keys) {
  for (int key : keys) f.KeyDown(key);
  f.Step(0.0f);
  f.Step(0.0f);
}

TEST(PlayerBehavior, HeldKeysRunAtTheWalkingSpeedAndNothingHeldIsIdle) {
  struct Case {
    std::initializer_list<int> keys;
    glm::vec2 velocity;
  };
  // Each component of a diagonal run, about 495, so that the speed along the diagonal is still
  // 700.
  const float d = 700.0f / std::sqrt(2.0f);
  // With opposite keys held, left wins over right and down over up.
  const Case cases[] = {
      {{P::kLeft, P::kRight}, {-700, 0}},
      {{P::kUp, P::kDown}, {0, -700}},
      {{P::kUp, P::kRight}, {d, d}},
      {{P::kDown, P::kLeft}, {-d, -d}},
  };
  for (const Case& c : cases) {
    PlayerFixture f;
    f.AddPlayer();
    f.Step(0.0f);
    EXPECT_EQ(f.behavior_->state_, PlayerBehavior::kIdle);
    for (int key : c.keys) f.KeyDown(key);
    f.Step(0.0f);  // pressed, not yet held: no movement
    EXPECT_EQ(Velocity(*f.player_), glm::vec4(0.0f));
    f.Step(0.0f);
    EXPECT_EQ(f.behavior_->state_, PlayerBehavior::kRun);
    EXPECT_NEAR(Velocity(*f.player_).x, c.velocity.x, 1e-3f);
    EXPECT_NEAR(Velocity(*f.player_).y, c.velocity.y, 1e-3f);
    EXPECT_EQ(P::Listed("Footsteps"), 1);
    EXPECT_EQ(f.player_->Get<GraphicsModule>()->requestedAnimation_, "PlayerRun");
    // A single step after the release is enough to end the run, unlike the start, which needs two.
    for (int key : c.keys) f.KeyUp(key);
    f.Step(0.0f);
    EXPECT_EQ(f.behavior_->state_, PlayerBehavior::kIdle);
    EXPECT_EQ(Velocity(*f.player_), glm::vec4(0.0f));
    EXPECT_EQ(P::Listed("Footsteps"), 0) << "the loop stops when the run ends";
  }
}

// Press and release both arrive before the first step, so the key is never seen as held. Real time
// passes in the two steps, so a wrong velocity would show in the position.
TEST(PlayerBehavior, AKeyTappedBetweenTwoFramesNeverMoves) {
  PlayerFixture f;
  f.AddPlayer();
  f.KeyDown(P::kRight);
  f.KeyUp(P::kRight);
  f.Step(0.1f);
  f.Step(0.1f);
  EXPECT_EQ(f.player_->Position(), glm::vec4(0.0f));
  EXPECT_EQ(f.behavior_->state_, PlayerBehavior::kIdle);
}

TEST(PlayerBehavior, DashAimsAtTheMouseInWorldUnits) {
  struct Case {
    const char* what;
    glm::vec2 player, aimFromCentre, direction;
  };
  const Case cases[] = {
      {"right", {0, 0}, {100, 0}, {1, 0}},
      {"up, far from the origin", {3000, 1500}, {0, 100}, {0, 1}},
      {"at the box centre itself: no motion", {40, 40}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    PlayerFixture f;
    f.AddPlayer(c.player.x, c.player.y);
    f.Settle();
    // The dash is aimed from the centre of the player's box, 150 below its position. For the
    // player at (3000, 1500) that is (3000, 1350), and a mouse at (3000, 1450) means straight up.
    const glm::vec2 centre = c.player + glm::vec2(0, -150);
    f.AimAt(centre + c.aimFromCentre);
    f.KeyDown(P::kDash);
    f.Step(0.02f);
    ASSERT_EQ(f.behavior_->state_, PlayerBehavior::kDash) << c.what;
    // With a dashTime_ of 0.25 this is 500 x sqrt(25) = 2500 units per second. The velocity acts
    // within the same step, so 0.02 s already moves the player by 50.
    const float first = 500.0f * std::sqrt(100.0f * 0.25f);  // dashSpeed_ x sqrt(100 x dashTime_)
    const glm::vec4 v = Velocity(*f.player_);
    EXPECT_NEAR(v.x, c.direction.x * first, 1e-2f) << c.what;
    EXPECT_NEAR(v.y, c.direction.y * first, 1e-2f) << c.what;
    EXPECT_NEAR(f.player_->Position().x, c.player.x + v.x * 0.02f, 1e-2f) << c.what;
    // When the mouse is on the centre the direction has zero length, and normalising it would
    // spread NaN into the velocity. The dash still starts, but stays in place.
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y)) << c.what;
  }
}

TEST(PlayerBehavior, DashRunsItsCourseAndCoolsDown) {
  PlayerFixture f;
  f.AddPlayer();
  f.KeyDown(P::kDash);
  f.Step(0.0f);  // the construction started the cooldown
  EXPECT_EQ(P::Listed("DashEmpty"), 1);
  EXPECT_NE(f.behavior_->nextState_, PlayerBehavior::kDash);
  f.KeyUp(P::kDash);
  // Waits out the cooldown that began with the construction, so that the next press is accepted.
  f.Settle();

  // Level with the box centre at (0, -150), so the dash runs along x and the checks can read that
  // component alone.
  f.AimAt({100, -150});
  f.KeyDown(P::kDash);
  f.Step(0.05f);
  f.KeyUp(P::kDash);
  ASSERT_EQ(f.behavior_->state_, PlayerBehavior::kDash);
  EXPECT_EQ(P::Listed("DashBase"), 1);
  EXPECT_FALSE(f.player_->Get<CircleCollider>()->enabled_) << "shots pass through a dash";
  // One effect is the dash animation itself; the other is tied to the player by id and follows it.
  ASSERT_EQ(VFXManager::GetInstance()->active_.size(), 2u);
  EXPECT_EQ(VFXManager::GetInstance()->active_.front().anim_, "PlayerDash");
  EXPECT_EQ(VFXManager::GetInstance()->active_.back().follow_, f.player_->id_);
  float speed = Velocity(*f.player_).x;
  // The entry step and these three make 0.2 s, short of the 0.25 s of the dash, so the speed must
  // still be falling but above zero.
  for (int i = 0; i < 3; ++i) {  // locked: the dash slows, keys do nothing
    f.KeyDown(P::kLeft);
    f.Step(0.05f);
    EXPECT_EQ(f.behavior_->state_, PlayerBehavior::kDash);
    EXPECT_LT(Velocity(*f.player_).x, speed);
    EXPECT_GT(Velocity(*f.player_).x, 0.0f);
    speed = Velocity(*f.player_).x;
  }
  f.KeyUp(P::kLeft);
  f.Step(0.15f);  // the dash time is over: the first unlocked input ends it
  f.Step(0.0f);
  EXPECT_EQ(f.behavior_->state_, PlayerBehavior::kIdle);
  EXPECT_TRUE(f.player_->Get<CircleCollider>()->enabled_);
  EXPECT_EQ(f.player_->Get<GraphicsModule>()->color_, glm::vec4(1.0f));

  f.KeyDown(P::kDash);  // 0.35 s after the dash: still cooling down
  f.Step(0.0f);
  EXPECT_EQ(P::Listed("DashEmpty"), 2);
  EXPECT_EQ(f.behavior_->state_, PlayerBehavior::kIdle);
}

// Damage waits in pendingDamage_ until a step takes it up. Without an attacker the player is
// thrown against its facing, so NW (-r, r) gives (r, -r); with one it is thrown away from the
// attacker, here straight up from a fly below. The speed is 1500 in each case.
TEST(PlayerBehavior, AHitIsAppliedOnceOnEnteringHurtAndKnocksThePlayerBack) {
  struct Case {
    const char* what;
    const char* facing;
    bool attacker;
    glm::vec2 direction;
  };
  const float r = 1.0f / std::sqrt(2.0f);
  const Case cases[] = {
      {"no attacker, facing NW", "NW", false, {r, -r}},
      {"no attacker, facing E", "E", false, {-1, 0}},
      {"away from the attacker's box", "E", true, {0, 1}},
  };
  for (const Case& c : cases) {
    PlayerFixture f;
    f.AddPlayer();
    f.Settle();
    if (c.attacker) {
      auto fly = f.data_.Build("Fly", 3, 0, -400);
      fly->AddModule(new SquareCollider());
      // The attacker is stored as an id and looked up when the hit is applied, so the fly must be
      // in the manager by the next step.
      f.behavior_->attacker_ = fly->id_;
      GameObjectManager::GetInstance()->AddObject(fly.release());
    }
    f.player_->Get<GraphicsModule>()->SetDirection(c.facing);
    f.behavior_->pendingDamage_ = 2.9f;
    f.Step(0.0f);
    ASSERT_EQ(f.behavior_->state_, PlayerBehavior::kHurt) << c.what;
    EXPECT_EQ(f.player_->Get<Hitpoints>()->currHP_, 1) << "2.9 is truncated to 2; " << c.what;
    EXPECT_NEAR(Velocity(*f.player_).x, c.direction.x * 1500.0f, 1e-2f) << c.what;
    EXPECT_NEAR(Velocity(*f.player_).y, c.direction.y * 1500.0f, 1e-2f) << c.what;
    EXPECT_FALSE(f.player_->inputEnabled_) << c.what;
    EXPECT_EQ(P::Listed("PlayerDamage"), 1) << c.what;
    // Runs 0.5 s, long enough for Hurt to end. The reported damage must be thrown away and not
    // kept, or it would strike once the player is vulnerable again.
    for (int i = 0; i < 5; ++i) {  // the contact goes on reporting: invulnerable, so dropped
      f.behavior_->pendingDamage_ = 2.9f;
      f.Step(0.1f);
    }
    EXPECT_EQ(f.behavior_->state_, PlayerBehavior::kIdle) << c.what;
    EXPECT_EQ(f.player_->Get<Hitpoints>()->currHP_, 1) << c.what;
    EXPECT_EQ(f.behavior_->pendingDamage_, 0.0f) << c.what;
    EXPECT_TRUE(f.player_->inputEnabled_) << c.what;
    EXPECT_FALSE(f.player_->Get<GraphicsModule>()->reverseFacing_) << c.what;
  }
}

TEST(PlayerBehavior, DeathFadesOutAndRespawnsAtTheTreeWithFullHealth) {
  PlayerFixture f;
  f.AddPlayer(500, 500);
  auto tree = f.data_.Build("KodamaTree", 1, 200, 1300);
  GameObjectManager::GetInstance()->AddObject(tree.release());
  // Adding the tree after the player has set this point, 1000 below the tree: 1300 becomes 300.
  ASSERT_EQ(f.behavior_->respawnPoint_, glm::vec4(200, 300, 0, 0));
  f.Settle();
  // More than the 3 hit points the player has; the health must stop at 0 and not go to -2.
  f.behavior_->pendingDamage_ = 5.0f;
  f.Step(0.0f);
  EXPECT_EQ(f.behavior_->state_, PlayerBehavior::kHurt) << "the fatal hit is still a hurt";
  EXPECT_EQ(f.player_->Get<Hitpoints>()->currHP_, 0);
  f.Step(0.0f);
  ASSERT_EQ(f.behavior_->state_, PlayerBehavior::kDeath);
  EXPECT_EQ(P::Listed("PlayerDeath"), 1);
  EXPECT_FALSE(f.player_->inputEnabled_);

  // Drops what earlier steps queued, so that the one call found below comes from the next step.
  drawQueue.clear();
  f.Step(0.7f);  // 0.3 s left of 1: the sprite fades, the screen darkens
  const std::vector<DrawCall> calls = TakeDrawQueue();
  ASSERT_EQ(calls.size(), 1u);
  // The expected depth is asked of SetLayerZ, so the check follows the fade layer wherever that is
  // placed.
  float fadeZ = 0.0f;
  SetLayerZ(kFadeLayer, fadeZ);
  EXPECT_EQ(calls[0].texture_, "FadeBG");
  EXPECT_FLOAT_EQ(calls[0].Depth(), fadeZ);
  // Screen and sprite fade at different rates: with 0.3 s left the screen cover is at 0.4 while
  // the sprite is still at 0.75.
  EXPECT_NEAR(calls[0].color_.w, 0.4f, 1e-4f);
  EXPECT_NEAR(f.player_->Get<GraphicsModule>()->color_.w, 0.75f, 1e-4f);

  // 0.7 + 0.4 = 1.1 s, past the 1 s of the death; the step of 0 then enters Respawn, which moves
  // the player and refills its health.
  f.Step(0.4f);  // the death timer is done: Respawn follows
  f.Step(0.0f);
  ASSERT_EQ(f.behavior_->state_, PlayerBehavior::kRespawn);
  EXPECT_EQ(f.player_->Position(), glm::vec4(200, 300, 0, 0));
  EXPECT_EQ(f.player_->Get<Physics>()->oldTranslation_, glm::vec4(200, 300, 0, 0))
      << "a push-back before the first step keeps the respawn point";
  EXPECT_EQ(f.player_->Get<Hitpoints>()->currHP_, 3);
  drawQueue.clear();
  f.Step(0.2f);  // 0.8 s left: the screen clears, the sprite fades in
  const std::vector<DrawCall> respawnCalls = TakeDrawQueue();
  ASSERT_EQ(respawnCalls.size(), 1u);
  EXPECT_NEAR(respawnCalls[0].color_.w, 0.6f, 1e-4f);
  EXPECT_NEAR(f.player_->Get<GraphicsModule>()->color_.w, 0.5f, 1e-4f);
  f.behavior_->nextState_ = PlayerBehavior::kDeath;  // locked: no request reaches it
  f.Step(0.4f);
  EXPECT_EQ(f.behavior_->state_, PlayerBehavior::kRespawn);
  // 0.2 + 0.4 + 0.5 = 1.1 s since the respawn began, again past its 1 s, and the step of 0 makes
  // the change to Idle. Input, the eight directions, the facing and full opacity must be back by
  // then.
  f.Step(0.5f);
  f.Step(0.0f);
  EXPECT_EQ(f.behavior_->state_, PlayerBehavior::kIdle);
  const GraphicsModule* graphics = f.player_->Get<GraphicsModule>();
  EXPECT_TRUE(f.player_->inputEnabled_);
  EXPECT_EQ(graphics->numDirections_, 8);
  EXPECT_EQ(graphics->facing_, "NE");
  EXPECT_EQ(graphics->color_.w, 1.0f);
}

TEST(PlayerBehavior, FootstepsSwitchSurfaceOnlyWhileRunning) {
  PlayerFixture f;
  f.AddPlayer();
  // A dirt patch under the box centre (0, -150); the y bounds read upper first.
  FloorMaterials = {{1, false, {-100, 0}, {100, -300}}};
  // A change of surface is printed as "swapto" and the material's name, so the captured output
  // shows both that a switch was sent and that it was sent once.
  testing::internal::CaptureStdout();
  f.Step(0.0f);
  f.Step(0.0f);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "standing on dirt sends nothing";

  testing::internal::CaptureStdout();
  Hold(f, {P::kRight});
  f.Step(0.0f);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "swapto dirt");
  // Starts at a value that is no material, so the check fails if no Footsteps sound is listed.
  float surface = -1.0f;
  for (const ActiveSound& sound : SoundSystem::GetInstance()->activeSounds_) {
    if (sound.name_ == "Footsteps") sound.instance_.getParameterByName("parameter:/SurfaceMaterial", &surface);
  }
  EXPECT_EQ(surface, 1.0f);

  testing::internal::CaptureStdout();
  // 700 x 0.2 = 140, beyond the patch's right edge at 100. Off the patch the material falls back
  // to 0, grass.
  f.Step(0.2f);  // 140 units right: off the patch
  f.Step(0.0f);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "swapto grass");
  EXPECT_EQ(f.behavior_->footstepMaterial_, 0);
}

}  // namespace
