/*
 * Loads the shipped data files from the source tree and checks the spirits' level and the Elder
 * that are built from them. The fixture sets up the paths, the level list and both factories
 * before each test, and afterwards puts the old working directory back. One test loads level 2,
 * links its spirits through the shared LevelProgress and compares them with the tree; the other
 * builds a single object and updates it by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "core/DataPaths.h"
#include "core/GameObjectManager.h"
#include "core/LevelLoader.h"
#include "gameplay/BoundaryLine.h"
#include "gameplay/ElderKodamaBehavior.h"
#include "gameplay/KodamaBehavior.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/NPCObject.h"
#include "gameplay/PlayerBehavior.h"
#include "gameplay/PlayerObject.h"

namespace {

// The shipped data read from the source tree, with both character factories.
class ShippedSpirits : public ::testing::Test {
 protected:
  // The directory changes first because the path given to LoadDataPaths is relative, and the path
  // table must be loaded before GetDataPath can name the levels folder.
  void SetUp() override {
    before_ = std::filesystem::current_path();
    std::filesystem::current_path(QUILM_SOURCE_DIR);
    LoadDataPaths("Data/AllPaths.json");
    LoadLevels(GetDataPath("DataFolder", "Levels"));
    InstallPlayerFactory();
    InstallNPCFactory();
  }
  void TearDown() override { std::filesystem::current_path(before_); }

  std::filesystem::path before_;
};

TEST_F(ShippedSpirits, TheMainLevelHasFiveDistinctSpiritsAwayFromTheirTree) {
  LoadLevel(2);
  GameObjectManager* manager = GameObjectManager::GetInstance();
  LevelProgress::GetInstance()->LinkKodamas();
  const GameObject* tree = manager->FindObject("KodamaTree");
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(LevelProgress::GetInstance()->kodamas_.size(), 5u);
  // Sets drop duplicates, so five entries in each show that no two spirits share a last digit or a
  // Kodamatype_.
  std::set<char> houses;
  std::set<int> lights;
  for (const GameObject* spirit : LevelProgress::GetInstance()->kodamas_) {
    const auto* behavior = spirit->GetBehavior<KodamaBehavior>();
    EXPECT_EQ(spirit->name_.rfind("Kodama", 0), 0u) << spirit->name_;
    houses.insert(spirit->name_.back());
    lights.insert(behavior->Kodamatype_);
    EXPECT_EQ(behavior->tree_, tree->id_) << spirit->name_;
    EXPECT_GT(behavior->followRange_, 50.0f) << spirit->name_;
    EXPECT_NE(behavior->target_, 0) << "placed after the player: " << spirit->name_;
    EXPECT_FALSE(behavior->IsWithinRange(*tree, behavior->rescueRadius_)) << "rescued on sight: " << spirit->name_;
  }
  EXPECT_EQ(houses, (std::set<char>{'1', '2', '3', '4', '5'}));
  EXPECT_EQ(lights.size(), 5u);
  // The player is expected at the front of the manager's list.
  const auto* player = manager->objects_.front()->GetBehavior<PlayerBehavior>();
  ASSERT_NE(player, nullptr);
  // The respawn point lies 1000 below the tree in y.
  EXPECT_EQ(player->respawnPoint_, tree->Position() - glm::vec4(0, 1000, 0, 0));
}

TEST_F(ShippedSpirits, TheElderStandsAsACharacter) {
  std::unique_ptr<GameObject> elder(BuildObject(3, "ElderKodama"));
  ASSERT_NE(elder, nullptr);
  const auto* behavior = elder->GetBehavior<ElderKodamaBehavior>();
  ASSERT_NE(behavior, nullptr);
  elder->Update(0.5f);
  EXPECT_EQ(behavior->state_, -1);
  EXPECT_EQ(elder->Position(), glm::vec4(0.0f));
}

}  // namespace
