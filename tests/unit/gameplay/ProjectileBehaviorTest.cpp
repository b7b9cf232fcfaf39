/*
 * Follows a projectile from flight to a miss that fades out or a hit that stops it, and on to its
 * removal. AddShooter comes first, because Fire stores the shooter's id in the shot; Fire also
 * leaves the shot's behaviour in flight_ for the test to inspect. Collisions and expired clocks
 * only request a state through nextState_, and a later Update enters it, so tests step once more
 * after such an event. Most tests call Update and OnCollision directly, while two go through the
 * object manager's frames or the player's own firing.
 */
#include "gameplay/ProjectileBehavior.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "core/DataPaths.h"
#include "core/GameObjectManager.h"
#include "core/LevelLoader.h"
#include "core/SoundSystem.h"
#include "core/TimerModule.h"
#include "core/Transform.h"
#include "core/CircleCollider.h"
#include "gameplay/EnemyBehavior.h"
#include "gameplay/NPCObject.h"
#include "core/Physics.h"
#include "gameplay/PlayerBehavior.h"
#include "core/SquareCollider.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/Camera.h"
#include "graphics/animation/GraphicsModule.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/animation/VFXManager.h"
#include "support/AudioFixture.h"
#include "support/InertEnemy.h"
#include "support/ObjectFixture.h"
#include "support/PlayerFixture.h"

namespace {

constexpr const char* kHitEffect = "PlayerProjectileRangedAttackHit";

// Counts the entries still in the active list, including those left by earlier steps, so a
// repeated check needs a count taken beforehand.
int Listed(const std::string& event) {
  const auto& sounds = SoundSystem::GetInstance()->activeSounds_;
  return static_cast<int>(
      std::count_if(sounds.begin(), sounds.end(), [&](const ActiveSound& s) { return s.name_ == event; }));
}

// Shots built from their module files by the game's own NPCObject, with the
// game's sounds and the animations and effect their states start.
class ProjectileTest : public ::testing::Test {
 protected:
  ProjectileTest() {
    InitializeGameSound();
    AnimationManager* animations = AnimationManager::GetInstance();
    for (const char* shot : {"PlayerProjectile", "EnemyProjectile"}) {
      // The flight animation loops for as long as the shot lives; the miss below plays once.
      animations->AddAnimation({std::string(shot) + "RangedAttack", 4, 0.05f, true});
      animations->AddAnimation({std::string(shot) + "RangedAttackMiss", 6, 0.05f, false});
    }
    // The hit effect is registered under one name as an effect, a texture and an animation.
    VFXManager::GetInstance()->definitions_[kHitEffect] = VFXData{kHitEffect, false, false, glm::vec4(0.0f)};
    TextureManager::GetInstance()->AddTextureRecord(kHitEffect, Texture{0, 256, 128, 2, 4});
    animations->AddAnimation({kHitEffect, 6, 0.05f, false});
  }

  // Used for victims as well as shooters. The name Player gets object type 0 and any other name
  // type 3. The manager takes over the released object, so callers must not delete it while it is
  // listed.
  GameObject* AddShooter(const std::string& name) {
    GameObject* shooter = data_.Build(name, name == "Player" ? 0 : 3).release();
    GameObjectManager::GetInstance()->AddObject(shooter);
    return shooter;
  }

  // A shot of shooter at (x, y) flying at velocity, launched as a shooter does.
  NPCObject* Fire(const GameObject& shooter, float life, float fade, float hit, glm::vec4 velocity,
                  const std::string& name = "PlayerProjectile") {
    // The three times are spliced into the JSON text, for example "lifeTime_": 0.5, "fadeTime_":
    // 0.3, "hitTime_": 1.
    std::ostringstream record;
    record << R"("Behavior": {"Module": {}, "behaviorType_": 4}, "lifeTime_": )" << life << R"(, "fadeTime_": )"
           << fade << R"(, "hitTime_": )" << hit;
    // The files are written before the shot is constructed, because the constructor reads them.
    // Each call writes them again, so every shot can have its own times.
    data_.Define(name, {{"SquareCollider", ObjectFixture::Box(true, 10, 10)},
                        {"CircleCollider", ObjectFixture::Circle(5)},
                        {"Behavior", ObjectFixture::Record("ProjectileBehavior", record.str())}});
    // turned by its rotation, so one picture for every direction
    data_.WriteModule(name, "Graphics", ObjectFixture::Record("Graphics", R"("name_": "Graphics", "textureName_": ")" +
                                                                             name + R"(RangedAttack", "meshName_": "square1x1", "animations_": [], "numDirections_": 0)"));
    auto* shot = new NPCObject(name);
    // Points into the newest shot and must not be read once that shot has been deleted.
    flight_ = shot->GetBehavior<ProjectileBehavior>();
    flight_->target_ = shooter.id_;
    flight_->damage_ = 2;
    // Requested through nextState_, so the first Update enters the flying state and starts its
    // animation. Tests therefore step once before they report a collision.
    flight_->nextState_ = ProjectileBehavior::kFlying;
    shot->SetStartPosition({100, 50, 0, 0});
    shot->Get<Physics>()->velocity_ = velocity;
    GameObjectManager::GetInstance()->AddObject(shot);
    return shot;
  }

  // An empty string means that no animation is playing.
  static std::string Playing(const GameObject& shot) { return shot.Get<GraphicsModule>()->currentAnimation_; }

  ObjectFixture data_;
  ProjectileBehavior* flight_ = nullptr;
};

TEST_F(ProjectileTest, FliesUntilItsLifeEndsThenFizzlesForTheFadeTime) {
  GameObject* player = AddShooter("Player");
  NPCObject* shot = Fire(*player, 0.5f, 0.3f, 1.0f, {100, 0, 0, 0});
  shot->Update(0.25f);
  EXPECT_EQ(flight_->state_, ProjectileBehavior::kFlying);
  EXPECT_EQ(Playing(*shot), "PlayerProjectileRangedAttack");
  EXPECT_FLOAT_EQ(shot->Position().x, 125);
  // 0.25 + 0.3 = 0.55 s, past the life of 0.5 s. The sound has to wait until the next Update
  // enters the miss.
  shot->Update(0.3f);  // life over: the miss is requested
  EXPECT_EQ(flight_->nextState_, ProjectileBehavior::kMiss);
  EXPECT_EQ(Listed("RangedFizzle"), 0);

  shot->Update(0.1f);
  EXPECT_EQ(flight_->state_, ProjectileBehavior::kMiss);
  EXPECT_EQ(Playing(*shot), "PlayerProjectileRangedAttackMiss");
  EXPECT_EQ(Listed("RangedFizzle"), 1);
  // 0.65 s at 100 per second from x = 100 gives 165.
  EXPECT_FLOAT_EQ(shot->Position().x, 165) << "a miss in the open keeps flying";
  // the fade clock started at construction would be over by now: the miss restarted it
  shot->Update(0.25f);
  // The step that entered the miss does not count towards the fade: 0.1 + 0.25 would already
  // exceed 0.3.
  EXPECT_TRUE(shot->alive_);
  // 0.35 s since the miss began, so the fade of 0.3 s is over.
  shot->Update(0.1f);
  EXPECT_FALSE(shot->alive_);
}

TEST_F(ProjectileTest, SceneryStopsItInPlaceAndASecondMissDoesNotRestartTheFade) {
  GameObject* player = AddShooter("Player");
  NPCObject* shot = Fire(*player, 5.0f, 0.3f, 1.0f, {100, 0, 0, 0});
  GameObject* rock = data_.Build("Rock1", 1, 105, 50).release();
  GameObjectManager::GetInstance()->AddObject(rock);
  auto* stone = Attach(*rock, new SquareCollider());
  stone->width_ = stone->height_ = 20;
  shot->Update(0.01f);

  // Reported by hand, without a collision pass, so the test decides exactly when contact happens.
  shot->Get<SquareCollider>()->OnCollision(*stone);
  shot->Update(0.2f);
  EXPECT_EQ(flight_->state_, ProjectileBehavior::kMiss);
  const glm::vec4 stopped = shot->Position();
  shot->Get<SquareCollider>()->OnCollision(*stone);  // still touching: Miss again
  // 0.2 s of the fade have passed. Had the second contact restarted the clock, the shot would
  // outlive the last step below.
  shot->Update(0.2f);
  EXPECT_EQ(shot->Position(), stopped);
  EXPECT_EQ(Listed("RangedFizzle"), 1);
  // 0.2 + 0.11 = 0.31 s since the first miss, just past the fade of 0.3 s.
  shot->Update(0.11f);
  EXPECT_FALSE(shot->alive_) << "removed fadeTime after the first miss";
}

// A hit reported by the circles: the victim learns the damage, the shot stops
// and goes, at once when its hit clock has already run out.
TEST_F(ProjectileTest, AHitReportsItsDamageStopsAndRemovesTheShot) {
  struct Case {
    std::string shooter, victim, sound;
    float hitTime;
    bool goneAtHit;
  };
  const Case cases[] = {
      {"Player", "Basmu", "RangedHit", 0.0f, true},
      {"Player", "Fly", "RangedHit", 5.0f, false},
      {"Fly", "Player", "BaccuSpitHit", 5.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shooter + " at " + c.victim);
    GameObject* shooter = AddShooter(c.shooter);
    NPCObject* shot = Fire(*shooter, 5.0f, 1.0f, c.hitTime, {300, 0, 0, 0},
                           c.shooter == "Player" ? "PlayerProjectile" : "EnemyProjectile");
    shot->Update(0.01f);
    // Taken before the hit is handled, at x = 100 + 300 * 0.01 = 103. The effect is later compared
    // with this exact point, so it must be placed before the shot moves again.
    const glm::vec4 where = shot->Position();
    GameObject* victim = AddShooter(c.victim);
    auto* circle = Attach(*victim, new CircleCollider());
    circle->radius_ = 10;
    // Player and enemy behaviours each have their own damage field; a pointer lets one check serve
    // both.
    float* pending = nullptr;
    if (c.victim == "Player") {
      pending = &Attach(*victim, new PlayerBehavior())->pendingDamage_;
    } else {
      pending = &Attach(*victim, new EnemyBehavior())->pendingDamage_;
    }

    const int heard = Listed(c.sound);  // earlier cases' sounds may still be listed
    // Called on the victim's circle with the shot's circle as the other side. This one call both
    // records the damage and sends the shot into its hit state.
    circle->OnCollision(*shot->Get<CircleCollider>());
    EXPECT_FLOAT_EQ(*pending, 2);
    shot->Update(0.01f);
    EXPECT_EQ(flight_->state_, ProjectileBehavior::kHit);
    EXPECT_EQ(flight_->nextState_, ProjectileBehavior::kDone);
    EXPECT_EQ(shot->Get<Physics>()->velocity_, glm::vec4(0.0f));
    EXPECT_EQ(Playing(*shot), "") << "the flight's animation stopped";
    EXPECT_EQ(Listed(c.sound), heard + 1);
    EXPECT_EQ(shot->alive_, !c.goneAtHit);
    // With a hit time of 5 s the clock is far from over, so here the removal comes from the
    // requested kDone state.
    shot->Update(0.01f);
    EXPECT_FALSE(shot->alive_) << "Done removes it";

    const auto& effects = VFXManager::GetInstance()->active_;
    const bool shown = std::any_of(effects.begin(), effects.end(), [&](const VFXInstance& e) {
      // glm matrices are stored by column, so column 3 holds the translation.
      return e.anim_ == kHitEffect && glm::vec4(e.transform_[3]).x == where.x &&
             glm::vec4(e.transform_[3]).y == where.y;
    });
    EXPECT_EQ(shown, c.shooter == "Player") << "only the player's hit shows, where the shot was";
    // Every case hits at the same point, so an effect left by a player's shot would make the
    // enemy's shot appear to have one too.
    GameObjectManager::GetInstance()->Clear();
    VFXManager::GetInstance()->ClearVFX();
  }
}

// Through the object manager's frames: the collision pass reports the hit once
// the shot reaches the enemy, and the shot leaves the list soon after.
TEST_F(ProjectileTest, InTheFramePassAShotReachesAnEnemyAndIsDeleted) {
  // Set by hand, wide enough to hold the shot and the enemy for the whole flight.
  Camera::GetInstance()->cullRect_ = {-10000, -10000, 10000, 10000};
  GameObjectManager* manager = GameObjectManager::GetInstance();
  GameObject* player = AddShooter("Player");
  GameObject* basmu = AddShooter("Basmu");
  Place(*basmu, 400, 50);
  Attach(*basmu, new CircleCollider())->radius_ = 20;
  auto* enemy = Attach(*basmu, new InertEnemy());
  Fire(*player, 5.0f, 1.0f, 0.0f, {1000, 0, 0, 0});
  // The shot covers 20 units a frame and meets the enemy's circle after roughly 14 frames. The
  // loop ends when the count drops from three objects, or after 30 frames if nothing is hit.
  for (int frame = 0; frame < 30 && manager->objects_.size() == 3; ++frame) manager->Update(0.02f);
  EXPECT_EQ(manager->objects_.size(), 2u) << "the shot is deleted";
  // Only the enemy is inspected from here on, since flight_ points into the deleted shot.
  EXPECT_FLOAT_EQ(enemy->pendingDamage_, 2);
  EXPECT_EQ(enemy->nextState_, EnemyBehavior::kHurt);
  EXPECT_EQ(Listed("RangedHit"), 1);
}

TEST_F(ProjectileTest, AShooterThatIsGoneOrDyingTakesItsShotAlongSilently) {
  for (bool deleted : {true, false}) {
    SCOPED_TRACE(deleted ? "deleted" : "dying");
    GameObject* fly = AddShooter("Fly");
    NPCObject* shot = Fire(*fly, 5.0f, 1.0f, 1.0f, {100, 0, 0, 0}, "EnemyProjectile");
    shot->Update(0.01f);
    fly->alive_ = false;
    if (deleted) {  // the shooter leaves the list, its id resolves no more
      // Taken off the list before it is deleted, so looking up its id cannot find a freed object.
      std::erase(GameObjectManager::GetInstance()->objects_, fly);
      delete fly;
    }
    shot->Update(0.01f);
    EXPECT_FALSE(shot->alive_);
    // Still readable, because a direct Update only clears alive_; deleting the shot is left to the
    // manager.
    EXPECT_EQ(flight_->state_, ProjectileBehavior::kFlying) << "no miss";
    EXPECT_EQ(Listed("RangedFizzle"), 0);
    GameObjectManager::GetInstance()->Clear();
  }
}

// The shot the player fires is the game's own projectile, read from the
// staged data files, and flies on its own.
TEST(PlayerShot, IsALiveProjectileFromTheGamesFiles) {
  PlayerFixture f;
  InitializeGameSound();  // the flight's own sounds besides the player's
  // Points the shot's name at the staged files, and has to be in place before the shot is fired.
  DataPaths().push_back({"ObjectFolder", "PlayerProjectile", std::string(QUILM_RUN_DIR) + "/Data/Objects/PlayerProjectile/"});
  for (const char* animation : {"PlayerProjectileRangedAttack", "PlayerProjectileRangedAttackMiss"}) {
    AnimationManager::GetInstance()->AddAnimation({animation, 4, 0.06f, true});
  }
  // Without this factory the shot would not be built as an NPCObject, which is checked below.
  InstallNPCFactory();
  PlayerObject& player = f.AddPlayer(300, 200);
  f.Settle();
  const glm::vec2 centre = player.Get<SquareCollider>()->Centre();
  f.AimAt(centre + glm::vec2(500, 0));
  f.KeyDown(PlayerFixture::kShoot);
  f.Step(0.01f);

  GameObjectManager* manager = GameObjectManager::GetInstance();
  ASSERT_EQ(manager->objects_.size(), 2u);
  // New objects go to the end of the list, so the shot follows the player.
  GameObject* shot = manager->objects_.back();
  EXPECT_EQ(shot->name_, "PlayerProjectile");
  EXPECT_NE(dynamic_cast<NPCObject*>(shot), nullptr);
  auto* flight = shot->GetBehavior<ProjectileBehavior>();
  ASSERT_NE(flight, nullptr);
  EXPECT_EQ(flight->Target(), &player);
  EXPECT_EQ(shot->Get<TimerModule>()->timers_.size(), 3u);
  EXPECT_GT(flight->lifeTime_, 0.0f);
  // The step that fires the shot does not move it, although 0.01 s pass.
  EXPECT_EQ(shot->Position(), glm::vec4(centre, 0, 0));
  EXPECT_FLOAT_EQ(shot->Get<Transform>()->rotation_, -90.0f);

  shot->Update(0.05f);
  EXPECT_EQ(flight->state_, ProjectileBehavior::kFlying);
  EXPECT_EQ(shot->Get<GraphicsModule>()->currentAnimation_, "PlayerProjectileRangedAttack");
  // The speed comes from the player's behaviour, not from the projectile's own files.
  EXPECT_FLOAT_EQ(shot->Position().x, centre.x + 0.05f * f.behavior_->bulletSpeed_);
  EXPECT_FLOAT_EQ(shot->Position().y, centre.y);
  // At most 5 s of flight, so a shot that never ends fails the check below instead of hanging the
  // test.
  for (int i = 0; i < 100 && shot->alive_; ++i) shot->Update(0.05f);
  EXPECT_FALSE(shot->alive_) << "a shot into the open misses and goes";
}

}  // namespace
