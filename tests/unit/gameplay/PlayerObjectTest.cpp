/*
 * Builds the player from data files and checks its modules, timers, keys and shots, along with the
 * errors raised when a file is missing or wrong. Most tests create a PlayerFixture, add the
 * player, call Settle, then aim, press keys and Step. Fired shots are looked up in the
 * GameObjectManager's list, where they appear only if a projectile factory was installed before
 * the key press. The last test leaves the fixture aside and loads the shipped levels.
 */
#include "gameplay/PlayerObject.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/DataPaths.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/LevelLoader.h"
#include "core/TimerModule.h"
#include "core/Transform.h"
#include "gameplay/BoundaryLine.h"
#include "core/Physics.h"
#include "gameplay/ProjectileBehavior.h"
#include "support/ExpectEngineError.h"
#include "support/PlayerFixture.h"

namespace {

using P = PlayerFixture;

// Matches by exact name in the manager's current list. The pointers are borrowed and go stale once
// the manager deletes the objects.
std::vector<GameObject*> Shots() {
  std::vector<GameObject*> shots;
  for (GameObject* object : GameObjectManager::GetInstance()->objects_) {
    if (object->name_ == "PlayerProjectile") shots.push_back(object);
  }
  return shots;
}

// Gives the level loader a projectile kind: a plain object with a projectile behaviour.
void InstallProjectiles(PlayerFixture& f) {
  f.data_.Define("PlayerProjectile");
  // The factory keeps a reference to the fixture, so the fixture must outlive every build made
  // through it.
  SetObjectFactory(3, [&f](const std::string& name) -> GameObject* {
    std::unique_ptr<GameObject> shot = f.data_.Build(name, 3);
    shot->AddModule(new ProjectileBehavior());
    return shot.release();
  });
}

TEST(PlayerObject, BuildsFromItsFilesWithEveryTimerRunning) {
  PlayerFixture f;
  PlayerObject& player = f.AddPlayer();
  EXPECT_EQ(player.type_, ObjectType::PlayerObject);
  EXPECT_EQ(player.name_, "Player");
  EXPECT_TRUE(player.inputEnabled_) << "the level loader switches input on";
  std::vector<ModuleType> kinds;
  for (const Module* module : player.modules_) kinds.push_back(module->type_);
  // Vector equality compares order too, so this fixes the sequence of the modules as well as their
  // kinds.
  EXPECT_EQ(kinds, (std::vector<ModuleType>{ModuleType::Physics, ModuleType::Transform, ModuleType::GraphicsModule,
                                            ModuleType::TimerModule, ModuleType::Behavior,
                                            ModuleType::SquareCollider, ModuleType::CircleCollider,
                                            ModuleType::Hitpoints}));
  const PlayerBehavior& pb = *f.behavior_;
  // The ids count up from 0 in the order listed. The state timer shares id 0 with the dash timer,
  // so six members name only five timers.
  EXPECT_EQ((std::vector<int>{pb.dashTimer_, pb.dashCooldownTimer_, pb.shootCooldownTimer_, pb.deathTimer_,
                              pb.iFramesTimer_, pb.stateTimer_}),
            (std::vector<int>{0, 1, 2, 3, 4, 0}));
  std::vector<float> remaining;
  for (const TimerModule::Timer& timer : player.Get<TimerModule>()->timers_) remaining.push_back(timer.remaining_);
  // In list order, so the third value, 0.5, belongs to id 2, the shot cooldown.
  EXPECT_EQ(remaining, (std::vector<float>{0.25f, 1.0f, 0.5f, 1.0f, 1.0f}));
  EXPECT_EQ((std::vector<int>{player.up_, player.left_, player.down_, player.right_, player.dash_, player.shoot_}),
            (std::vector<int>{87, 65, 83, 68, 2, 1}))
      << "no bindings yet: the controls file's keys";
  EXPECT_EQ(player.movementSpeed_, 700.0f);
  EXPECT_EQ(player.lockTimer_, -1);
}

TEST(PlayerObject, TheInputBindingsReplaceTheControlsFileKeys) {
  PlayerFixture f;
  // Set before the player is constructed, because the constructor reads them. Six of the seven
  // entries become player keys; the last, 27, is not used by any of them.
  InputSystem::GetInstance()->keyBindings_ = {38, 37, 40, 39, 4, 13, 27};
  PlayerObject player;
  const std::vector<int> expected{38, 37, 40, 39, 4, 13};
  auto keys = [&] {
    return std::vector<int>{player.up_, player.left_, player.down_, player.right_, player.dash_, player.shoot_};
  };
  EXPECT_EQ(keys(), expected);
  EXPECT_EQ(player.movementSpeed_, 700.0f) << "only the speed comes from the file";
  // Five entries for six keys: the list is ignored as a whole instead of replacing the first five.
  player.SetControls({1, 2, 3, 4, 5});
  EXPECT_EQ(keys(), expected) << "a short list changes nothing";
  EXPECT_FALSE(player.inputEnabled_) << "built outside a level, input stays off";
}

TEST(PlayerObject, AMissingOrWrongModuleIsCode49AndBuildsNothing) {
  struct Case {
    const char* kind;
    bool wrongClass;
    const char* message;
  };
  const Case cases[] = {
      {"Behavior", false, "PlayerObject's behavior module was not created."},
      {"Behavior", true, "PlayerObject's behavior module was not created."},
      {"SquareCollider", false, "PlayerObject's SQUAREcollider module was not created."},
      {"CircleCollider", false, "PlayerObject's CircleCollider module was not created."},
      {"HealthModule", false, "PlayerObject's health module was not created."},
  };
  for (const Case& c : cases) {
    // A fresh fixture for each case, so only one module file is missing or wrong at a time.
    PlayerFixture f;
    const std::string file = f.data_.dir().path() + "/Player/" + c.kind + ".json";
    // The file stays in place but describes another behaviour type, and the error is the same as
    // for a missing file.
    if (c.wrongClass) {
      f.data_.WriteModule("Player", c.kind, ObjectFixture::Record("EBehavior", R"("behaviorType_": 3)"));
    } else {
      std::filesystem::remove(file);
    }
    // The delete matters only if the build unexpectedly succeeds; the object is then freed and the
    // missing error fails the test.
    ExpectEngineErrorLedBy([] { delete BuildObject(0, "Player"); }, 49, c.message);
  }
}

TEST(PlayerObject, AMissingControlsFileIsTheSerialisersError) {
  PlayerFixture f;
  std::filesystem::remove(f.data_.dir().path() + "/Player/Controls.json");
  EXPECT_THROW(PlayerObject(), cereal::Exception);
}

TEST(PlayerObject, ShotsFlyFromTheBoxCentreTowardsTheMouse) {
  struct Case {
    glm::vec2 aim;
    float rotation;
    bool godMode;
  };
  // The rotations equal atan2(y, x) in degrees less 90: right is 0 - 90 = -90, up is 90 - 90 = 0,
  // down is -90 - 90 = -180. A zero aim is a case of its own and keeps rotation 0.
  const Case cases[] = {
      {{100, 0}, -90, false}, {{0, 100}, 0, true}, {{-100, 0}, 90, false}, {{0, -100}, -180, false},
      {{0, 0}, 0, false},  // at the centre itself: no direction, no motion
  };
  for (const Case& c : cases) {
    PlayerFixture f;
    InstallProjectiles(f);
    PlayerObject& player = f.AddPlayer(300, 200);
    f.Settle();
    f.behavior_->godMode_ = c.godMode;
    // The player stands at (300, 200), but its box centre lies 150 lower, and both the aim and the
    // start of the shot are measured from there.
    const glm::vec2 centre(300, 50);
    f.AimAt(centre + c.aim);
    f.KeyDown(P::kShoot);
    // A step of no length handles the key press without moving the shot, so its start position can
    // be compared exactly.
    f.Step(0.0f);
    ASSERT_EQ(Shots().size(), 1u);
    const GameObject& shot = *Shots()[0];
    EXPECT_NEAR(shot.Get<Transform>()->rotation_, c.rotation, 1e-3f);
    // Each non-zero aim is 100 long, so dividing by 100 gives a unit vector, which is then scaled
    // by the shot speed of 1000.
    const glm::vec4 direction = c.aim == glm::vec2(0.0f) ? glm::vec4(0.0f) : glm::vec4(c.aim / 100.0f, 0, 0);
    EXPECT_EQ(shot.Get<Physics>()->velocity_, direction * 1000.0f);
    EXPECT_EQ(shot.Position(), glm::vec4(300, 50, 0, 0));
    // The previous position is set along with the current one, so the shot does not seem to have
    // jumped in from elsewhere.
    EXPECT_EQ(shot.Get<Physics>()->oldTranslation_, glm::vec4(300, 50, 0, 0));
    const auto* flight = shot.GetBehavior<ProjectileBehavior>();
    EXPECT_EQ(flight->damage_, c.godMode ? 5.0f : 1.0f);
    // Despite its name, target_ holds the id of the shooter.
    EXPECT_EQ(flight->target_, player.id_);
    EXPECT_EQ(flight->nextState_, 0);
    EXPECT_EQ(P::Listed("RangedThrow"), 1);
  }
}

TEST(PlayerObject, ShootingWaitsForItsCooldownAndShootAndDashTogetherDoBoth) {
  PlayerFixture f;
  InstallProjectiles(f);
  f.AddPlayer();
  f.Settle();
  f.AimAt({100, -150});
  f.KeyDown(P::kShoot);
  f.KeyDown(P::kDash);
  f.Step(0.0f);
  EXPECT_EQ(Shots().size(), 1u) << "fired first";
  EXPECT_EQ(f.behavior_->state_, PlayerBehavior::kDash) << "then the dash";
  // Both keys are up while time passes, so a second shot can come only from a later press.
  f.KeyUp(P::kShoot);
  f.KeyUp(P::kDash);
  // 0.3 s outlasts the 0.25 s dash but leaves 0.2 s of the 0.5 s shot cooldown.
  f.Step(0.3f);  // the dash is over, the shot still cools down
  f.KeyDown(P::kShoot);
  f.Step(0.0f);
  EXPECT_EQ(Shots().size(), 1u);
  f.KeyUp(P::kShoot);
  // 0.6 s have now passed since the first shot, more than the cooldown.
  f.Step(0.3f);
  f.KeyDown(P::kShoot);
  f.Step(0.0f);
  EXPECT_EQ(Shots().size(), 2u);
}

TEST(PlayerObject, WithoutAProjectileKindAShotOnlySoundsAndCoolsDown) {
  PlayerFixture f;
  f.AddPlayer();
  f.Settle();
  f.KeyDown(P::kShoot);
  f.Step(0.0f);
  EXPECT_TRUE(Shots().empty());
  EXPECT_EQ(P::Listed("RangedThrow"), 1);
  // The cooldown restarts at its full length even though no object was built.
  EXPECT_EQ(f.player_->Get<TimerModule>()->Remaining(f.behavior_->shootCooldownTimer_), 0.5f);
}

TEST(PlayerObject, TheShippedPlayerStartsBothLevels) {
  const std::filesystem::path before = std::filesystem::current_path();
  // The data paths are relative to the source directory. The working directory belongs to the
  // whole process, so the old one is put back at the end.
  std::filesystem::current_path(QUILM_SOURCE_DIR);
  LoadDataPaths("Data/AllPaths.json");
  // The folder is looked up in the paths loaded just before, so this order matters.
  LoadLevels(GetDataPath("DataFolder", "Levels"));
  LoadBoundaries("Data/Levels/Level2/boundaries.json");
  InstallPlayerFactory();
  for (int level : {1, 2}) {
    LoadLevel(level);
    const auto& objects = GameObjectManager::GetInstance()->objects_;
    ASSERT_FALSE(objects.empty());
    auto* player = dynamic_cast<PlayerObject*>(objects.front());
    ASSERT_NE(player, nullptr) << "the player comes first in level " << level;
    EXPECT_TRUE(player->inputEnabled_);
    const glm::vec4 start = player->Position();
    // Clamping leaves a player inside the lines where it is, so an unchanged position shows that
    // the start is valid.
    ClampPlayerToBoundaries();
    EXPECT_EQ(player->Position(), start) << "level " << level << " starts the player inside the lines";
    // A walking speed above 800 per axis would stop the sliding push-back; a death
    // time of 2 or more loses the respawn fade.
    EXPECT_LE(player->movementSpeed_, 800.0f);
    EXPECT_GT(player->movementSpeed_, 0.0f);
    EXPECT_LT(player->GetBehavior<PlayerBehavior>()->deathTime_, 2.0f);
    EXPECT_GT(player->GetBehavior<PlayerBehavior>()->dashTime_, 0.0f);
  }
  std::filesystem::current_path(before);
}

}  // namespace
