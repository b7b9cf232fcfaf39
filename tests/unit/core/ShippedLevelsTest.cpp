/*
 * Loads every level the game ships and checks that no scenery record is lost on the way to a live
 * object.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/DataPaths.h"
#include "core/GameObjectManager.h"
#include "core/LevelLoader.h"

namespace {

// Every scenery record of the shipped levels builds from the shipped module files.
TEST(ShippedLevels, SceneryBuildsFromTheShippedFiles) {
  const std::filesystem::path before = std::filesystem::current_path();
  // The data paths are relative, so they resolve only from the source folder.
  std::filesystem::current_path(QUILM_SOURCE_DIR);
  LoadDataPaths("Data/AllPaths.json");
  LoadLevels(GetDataPath("DataFolder", "Levels"));
  ASSERT_GE(LevelTable().size(), 2u);
  GameObjectManager* manager = GameObjectManager::GetInstance();
  for (const auto& [number, records] : LevelTable()) {
    std::size_t scenery = 0;
    // Adds 1 for each record of type 1 or 2.
    for (const LevelObject& record : records) scenery += record.type_ == 1 || record.type_ == 2;
    LoadLevel(number);
    // At least, not exactly, since records of other types may build objects too.
    EXPECT_GE(manager->objects_.size(), scenery) << "level " << number;
  }
  std::filesystem::current_path(before);
}

}  // namespace
