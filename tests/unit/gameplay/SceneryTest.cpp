#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/LevelLoader.h"
#include "gameplay/CollisionCategory.h"
#include "graphics/particles/Emitter.h"
#include "graphics/particles/EmitterManager.h"
#include "support/ObjectFixture.h"
#include "support/ParticleFixture.h"

namespace {

// Levels build their box scenery through the game's scenery builder; an
// ember tree's emitter goes back to the manager with the tree.
TEST(Scenery, EmberTreesGetEmbersByCaseSensitiveNameAndGiveThemBack) {
  ParticleFixture fx;
  ObjectFixture data;  // after the particles' own, so the trees' files are found here
  fx.Add(DotArchetype("Embers", 1, 1));
  std::vector<std::unique_ptr<GameObject>> trees;
  for (const char* name : {"bigemberTree2", "EmberTree", "embertree"}) {
    data.Define(name, {{"SquareCollider", ObjectFixture::Box(false, 10, 10)}});
    trees.emplace_back(BuildObject(static_cast<int>(ObjectType::IObject), name));
    EXPECT_EQ(trees.back()->collisionCategory_, CollisionBits{kSceneryCategory}) << name;
  }
  ASSERT_EQ(fx.manager_->emitters_.size(), 1u);
  const auto* embers = static_cast<const Emitter*>(trees[0]->GetModule(ModuleType::Emitter));
  ASSERT_NE(embers, nullptr);
  EXPECT_EQ(embers->archetype_->name_, "Embers");
  EXPECT_EQ(trees[1]->GetModule(ModuleType::Emitter), nullptr);
  trees.clear();
  EXPECT_TRUE(fx.manager_->emitters_.empty());
}

}  // namespace
