/*
 * Checks that collider overlays are added, aimed at the right object and removed again. The first
 * test fills the object manager from minimal made-up definitions, switches the overlays on,
 * compares the tail of the manager's list with a table, then switches them off. The second builds
 * the same overlay names from the game's own data files. Both work on process-wide state: the
 * manager singleton, the data paths and the working directory.
 */
#include "scenes/DebugColliders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/DataPaths.h"
#include "core/GameObjectManager.h"
#include "graphics/debug/CircleObject.h"
#include "graphics/debug/DebugObject.h"
#include "support/ObjectFixture.h"

namespace {

const char* const kOverlayNames[] = {"PlayerCollider", "InteractableCollider", "EnemyCollider", "Circle"};

// Each kind's overlays, of the class that follows that collider, come after
// every object in the objects' order; off again, only the objects are left.
TEST(DebugColliders, EachKindGetsItsOverlaysAndOffTakesThemAway) {
  ObjectFixture data;
  for (const char* name : kOverlayNames) {
    data.Define(name);
    data.WriteModule(name, "Graphics", ObjectFixture::Record("Graphics", R"("name_": "Graphics", "textureName_": "box",
                                            "meshName_": "square1x1", "animations_": [], "numDirections_": 1)"));
  }
  GameObjectManager* manager = GameObjectManager::GetInstance();
  std::vector<GameObject*> kept;
  const std::pair<const char*, int> objects[] = {{"Player", 0}, {"Tree1", 1}, {"Rock1", 2}, {"Tree2", 1}, {"Basmu", 3}};
  for (const auto& [name, type] : objects) {
    // release() ends the smart pointer's ownership, so the object outlives this statement and its
    // address can be compared later.
    kept.push_back(data.Build(name, type).release());
    manager->AddObject(kept.back());
  }
  SetDebugColliders(true);
  struct Expected {
    const char* name;
    bool circle;
    GameObject* target;
  };
  // Player and Basmu have two overlays each, a collider and a circle; each tree has one and Rock1,
  // kept[2], has none. With 5 objects the list must hold 5 + 6 = 11 entries.
  const Expected expected[] = {{"PlayerCollider", false, kept[0]},      {"Circle", true, kept[0]},
                               {"InteractableCollider", false, kept[1]}, {"InteractableCollider", false, kept[3]},
                               {"EnemyCollider", false, kept[4]},        {"Circle", true, kept[4]}};
  ASSERT_EQ(manager->objects_.size(), kept.size() + std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    GameObject* overlay = manager->objects_[kept.size() + i];
    SCOPED_TRACE(i);
    EXPECT_EQ(overlay->name_, expected[i].name);
    EXPECT_EQ(overlay->type_, ObjectType::Debug);
    if (expected[i].circle) {
      ASSERT_NE(dynamic_cast<CircleObject*>(overlay), nullptr);
      EXPECT_EQ(static_cast<CircleObject*>(overlay)->target_, expected[i].target->id_);
    } else {
      ASSERT_NE(dynamic_cast<DebugObject*>(overlay), nullptr);
      EXPECT_EQ(static_cast<DebugObject*>(overlay)->target_, expected[i].target->id_);
    }
  }
  SetDebugColliders(false);
  EXPECT_EQ(manager->objects_, kept);
}

TEST(DebugColliders, EveryOverlayNameBuildsFromTheGamesFiles) {
  const std::filesystem::path previous = std::filesystem::current_path();
  // The path below is relative, so it only resolves from the source directory. The old directory
  // is put back at the end for the tests that follow.
  std::filesystem::current_path(QUILM_SOURCE_DIR);
  LoadDataPaths("Data/AllPaths.json");
  for (const char* name : kOverlayNames) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(DebugObject(name, nullptr));
  }
  DataPaths().clear();
  std::filesystem::current_path(previous);
}

}  // namespace
