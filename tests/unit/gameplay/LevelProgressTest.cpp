/*
 * Checks what is worked out from the objects in the manager: the linked spirits and their rescue
 * count, the level-complete flag, the player's respawn point, and the lists for the minimap and
 * the enemy indicators. Tests add named objects, then let the manager's AddObject, Update and
 * Clear drive the progress, or ask for a list directly. Manager, progress, scenes and camera are
 * singletons, so the fixture sets the view before a test and resets the scenes and the flag after
 * it.
 */
#include "gameplay/LevelProgress.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameObjectManager.h"
#include "core/Physics.h"
#include "core/SceneManager.h"
#include "core/SquareCollider.h"
#include "core/TimerModule.h"
#include "gameplay/EnemyBehavior.h"
#include "gameplay/EnemyIndicator.h"
#include "gameplay/KodamaBehavior.h"
#include "gameplay/MinimapObject.h"
#include "gameplay/PlayerBehavior.h"
#include "graphics/Camera.h"
#include "graphics/animation/GraphicsModule.h"
#include "support/NamedScene.h"
#include "support/ObjectFixture.h"

namespace {

constexpr int kPlayer = 0, kScenery = 1, kFlat = 2, kCharacter = 3;

class LevelProgressTest : public ::testing::Test {
 protected:
  // A fixed view of 100 units to each side of the origin, from which the distances in
  // MinimapEntries are reckoned.
  void SetUp() override { Camera::GetInstance()->cullRect_ = {-100, -100, 100, 100}; }
  // Scenes and flag outlive the fixture. A scene left over would make the next test count as
  // gameplay, and a flag left set would stop the counting.
  void TearDown() override {
    SceneManager::GetInstance()->scenes_.clear();
    SceneManager::GetInstance()->levelComplete_ = false;
  }
  // The manager takes ownership, so the returned pointer is good until the object is deleted by an
  // update after alive_ goes false, or by Clear.
  GameObject* Add(const std::string& name, float x = 0, float y = 0, int type = kCharacter) {
    GameObject* object = data_.Build(name, type, x, y).release();
    objects_->AddObject(object);
    return object;
  }
  // A spirit whose states stay put: only the count is under test.
  KodamaBehavior* AddSpirit(const std::string& name, int type = kCharacter) {
    auto* spirit = Attach(*Add(name, 0, 0, type), new KodamaBehavior());
    spirit->stateLocked_ = true;
    return spirit;
  }
  static SquareCollider* Box(GameObject& object, float size) {
    auto* box = Attach(object, new SquareCollider());
    box->width_ = box->height_ = size;
    return box;
  }
  ObjectFixture data_;
  GameObjectManager* objects_ = GameObjectManager::GetInstance();
  LevelProgress* progress_ = LevelProgress::GetInstance();
};

// With no spirits, "all rescued" is true of an empty list, so what holds the win back at first is
// the absence of a gameplay scene. Once a scene is there, the empty list does complete the level.
TEST_F(LevelProgressTest, LevelCompleteWhenEveryLinkedSpiritIsRescuedDuringPlay) {
  SceneManager* scenes = SceneManager::GetInstance();
  objects_->Update(0.016f);  // no gameplay scene: no spirits is not yet a win
  EXPECT_FALSE(scenes->levelComplete_);
  scenes->AppendScene(std::make_unique<NamedScene>("Ending"));
  EXPECT_TRUE(IsGameplaySceneActive());
  objects_->Update(0.016f);
  EXPECT_TRUE(scenes->levelComplete_);

  // The flag stays set once raised and no counting happens while it is, so it is lowered by hand
  // before the part with spirits.
  scenes->levelComplete_ = false;
  GameObject* tree = Add("KodamaTree", 0, 0, kScenery);
  std::vector<KodamaBehavior*> spirits;
  for (const char* name : {"Kodama1", "Kodama2", "Kodama3"}) spirits.push_back(AddSpirit(name));
  AddSpirit("KodamaFake", kScenery);  // scenery: not a spirit
  Add("Kodama4");                     // no spirit behaviour
  progress_->LinkKodamas();
  ASSERT_EQ(progress_->kodamas_.size(), 3u);
  for (KodamaBehavior* s : spirits) EXPECT_EQ(s->tree_, tree->id_);
  // Two of three rescued: the count reads 2 and the level must go on.
  spirits[0]->rescued_ = spirits[2]->rescued_ = true;
  objects_->Update(0.016f);
  EXPECT_EQ(progress_->rescuedCount_, 2);
  EXPECT_FALSE(scenes->levelComplete_);
  spirits[1]->rescued_ = true;
  objects_->Update(0.016f);
  EXPECT_TRUE(scenes->levelComplete_);
  objects_->Update(0.016f);
  EXPECT_EQ(progress_->rescuedCount_, 0);  // no count once the flag is set
}

// The list holds no pointer past its object's deletion.
TEST_F(LevelProgressTest, DeletedSpiritsLeaveTheListAndClearEmptiesListAndCount) {
  // The rescued spirit is the one that stays, so the count must still be 1 after the other is
  // gone.
  AddSpirit("Kodama1")->rescued_ = true;
  KodamaBehavior* lost = AddSpirit("Kodama2");
  progress_->LinkKodamas();
  objects_->Update(0.016f);
  EXPECT_EQ(progress_->rescuedCount_, 1);
  // Marks the object for deletion in the next manager update, which must also drop it from the
  // list. lost dangles after that.
  lost->owner_->alive_ = false;
  objects_->Update(0.016f);
  ASSERT_EQ(progress_->kodamas_.size(), 1u);
  EXPECT_EQ(progress_->kodamas_[0]->name_, "Kodama1");
  EXPECT_EQ(progress_->rescuedCount_, 1);
  objects_->Clear();
  EXPECT_TRUE(progress_->kodamas_.empty());
  EXPECT_EQ(progress_->rescuedCount_, 0);
}

// Adding a tree looks for the player at that moment, so the order of the Add calls is what is
// tested. The second tree also gives the player the PlayerBehavior it lacked. The respawn point
// lies 1000 below the tree: (300, 2000) gives (300, 1000).
TEST_F(LevelProgressTest, TheTreeSetsThePlayersRespawnPoint) {
  Add("KodamaTree", 0, 0, kScenery);  // before the player: nothing to set
  GameObject* player = Add("Player", 0, 0, kPlayer);
  EXPECT_EQ(player->GetModule(ModuleType::Behavior), nullptr);
  Add("KodamaTree", 300, 2000, kScenery);
  auto* behavior = player->GetBehavior<PlayerBehavior>();
  ASSERT_NE(behavior, nullptr);
  EXPECT_EQ(behavior->owner_, player);
  EXPECT_EQ(behavior->respawnPoint_, glm::vec4(300, 1000, 0, 0));
}

// Kind 0 is a spirit, 1 an enemy, 2 the tree and 3 a barrier; the shot and the flat rock are left
// out. A barrier's position includes its box offset, hence (0, 7). The view reaches 100 and is
// grown by 400, so -500 is still listed, while 501 and the enemy at 10000 are not.
TEST_F(LevelProgressTest, MinimapEntries) {
  Add("Kodama1", 10, 10);
  Add("Basmu", -20, 0);
  Add("PlayerProjectile", 0, 0);
  Add("KodamaTree", 5, 5, kScenery);
  Add("KodamaTree", 6, 6, kScenery);  // only the first tree counts as the tree
  Box(*Add("NorthBarrier", 0, 0, kScenery), 10)->yOffset_ = 7;
  Box(*Add("FarBarrier", 0, 0, kScenery), 10)->xOffset_ = 501;    // just beyond 100 + 400
  Box(*Add("EdgeBarrier", 0, 0, kScenery), 10)->xOffset_ = -500;  // on the grown edge: listed
  Add("Basmu", 10000, 0);
  Add("Rock1", 0, 0, kFlat);
  const auto entries = GetMinimapObjects();
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].kind_, 0);
  EXPECT_EQ(entries[0].position_, glm::vec4(10, 10, 0, 0));
  EXPECT_EQ(entries[1].kind_, 1);
  EXPECT_EQ(entries[1].position_.x, -20);
  EXPECT_EQ(entries[2].kind_, 2);
  EXPECT_EQ(entries[2].position_, glm::vec4(5, 5, 0, 0));
  EXPECT_EQ(entries[3].kind_, 3);
  EXPECT_EQ(entries[3].position_, glm::vec4(0, 7, 0, 0));
  EXPECT_EQ(entries[4].kind_, 3);
  EXPECT_EQ(entries[4].position_.x, -500);
}

TEST_F(LevelProgressTest, EnemyIndicators) {
  struct Case {
    int state;
    float timeLeft;
    glm::vec4 velocity;
    const char* facing;
    bool listed;
    float alpha, angle;
  };
  // In anticipation alpha is 1 - timeLeft / 0.5, so 0.25 s gives 0.5. A diagonal velocity sets the
  // angle by atan2, as (1, 1) gives 0.7854 although the facing is "S"; otherwise the facing does.
  // Facing angles take pi as 3.1415: NW is 0.75 x 3.1415 = 2.356125 and S is 1.5 x 3.1415 =
  // 4.71225. An unknown facing such as "up" gives 0.
  const Case cases[] = {
      {EnemyBehavior::kAnticipation, 0.5f, {}, "E", true, 0, 0},
      {EnemyBehavior::kAnticipation, 0.25f, {}, "E", true, 0.5f, 0},
      {EnemyBehavior::kAnticipation, 0.0f, {}, "NW", true, 1, 2.3561249f},
      {EnemyBehavior::kCharge, 0.3f, {1, 1, 0, 0}, "S", true, 1, 0.78539819f},
      {EnemyBehavior::kShoot, 0.3f, {5, 0, 0, 0}, "E", true, 1, 0},  // straight right: the facing, not atan2
      {EnemyBehavior::kShoot, 0.3f, {0, -5, 0, 0}, "S", true, 1, 4.7122498f},
      {EnemyBehavior::kShoot, 0.3f, {}, "up", true, 1, 0},
      {EnemyBehavior::kHurt, 0.3f, {}, "E", false, 0, 0},
  };
  for (const Case& c : cases) {
    GameObject* fly = Add("Fly");
    auto* enemy = Attach(*fly, new EnemyBehavior());
    enemy->state_ = c.state;
    enemy->stateTimer_ = fly->Get<TimerModule>()->AddTimer(c.timeLeft);
    fly->Get<Physics>()->velocity_ = c.velocity;
    fly->Get<GraphicsModule>()->previousFacing_ = c.facing;
    Attach(*Add("Kodama1"), new EnemyBehavior())->state_ = c.state;  // names starting K, P or E are not enemies
    const auto entries = GetEnemyIndicators();
    ASSERT_EQ(entries.size(), c.listed ? 1u : 0u) << c.state;
    if (c.listed) {
      EXPECT_FLOAT_EQ(entries[0].alpha_, c.alpha) << c.state << " " << c.timeLeft;
      EXPECT_FLOAT_EQ(entries[0].angle_, c.angle) << c.state;
    }
    // Empties the manager, so that the next case again finds a single fly.
    objects_->Clear();
  }
}

}  // namespace
