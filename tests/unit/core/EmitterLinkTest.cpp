/*
 * Checks when objects gain and lose particle emitters, with the hooks in Emitters() replaced by
 * recording ones. Attaching notes the archetype and the owner's name and adds a FakeEmitter;
 * releasing counts the emitter and deletes it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EObject.h"
#include "core/EmitterLink.h"
#include "core/LevelLoader.h"
#include "gameplay/CollisionCategory.h"
#include "support/ObjectFixture.h"

namespace {

// Stands in for a particle emitter: owned by the link, not by its object.
struct FakeEmitter : Module {
  FakeEmitter() : Module(ModuleType::Emitter) {}
  Module* Clone() const override { return new FakeEmitter(*this); }
  void Update(float) override {}
};

class EmitterLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Emitters().attach = [this](const std::string& archetype, GameObject* owner) {
      attached_.push_back(archetype + " on " + owner->name_);
      owner->AddModule(new FakeEmitter());
    };
    Emitters().release = [this](Module* emitter) {
      ++released_;
      delete emitter;
    };
  }
  // The hooks capture the fixture, so they must not outlive it.
  void TearDown() override { Emitters() = {}; }
  ObjectFixture data_;
  std::vector<std::string> attached_;
  int released_ = 0;
};

// Levels build their box scenery through the game's scenery builder.
TEST_F(EmitterLinkTest, EmberTreesGetEmbersByCaseSensitiveName) {
  // Only the first name contains "emberTree" in that exact case: "EmberTree" has a capital E and
  // "embertree" a small t.
  for (const char* name : {"bigemberTree2", "EmberTree", "embertree"}) {
    data_.Define(name, {{"SquareCollider", ObjectFixture::Box(false, 10, 10)}});
    const std::unique_ptr<GameObject> tree(BuildObject(static_cast<int>(ObjectType::IObject), name));
    EXPECT_EQ(tree->collisionCategory_, CollisionBits{kSceneryCategory}) << name;
  }
  EXPECT_EQ(attached_, std::vector<std::string>{"Embers on bigemberTree2"});
  EXPECT_EQ(released_, 1);  // the tree handed its emitter back instead of deleting it
}

TEST_F(EmitterLinkTest, RemovingTheFirstEmitterOfAnObjectWithoutOneDoesNothing) {
  data_.Define("Rock1");
  EObject rock("Rock1");
  RemoveFirstEmitter(&rock);
  EXPECT_EQ(released_, 0);
  AttachEmitter("Heal", &rock);
  // The rock outlives this release, so the hook must also take the pointer out of modules_;
  // otherwise the rock would keep a deleted module.
  Emitters().release = [&](Module* m) {
    ++released_;
    std::erase(rock.modules_, m);
    delete m;
  };
  RemoveFirstEmitter(&rock);
  EXPECT_EQ(released_, 1);
  EXPECT_EQ(rock.GetModule(ModuleType::Emitter), nullptr);
}

}  // namespace
