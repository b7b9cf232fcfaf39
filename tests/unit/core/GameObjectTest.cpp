/*
 * Builds game objects from files the fixture writes to a directory and checks which modules they
 * end up with. A constructor reads the files under the object's name, so Define has to run first;
 * a test then removes or replaces a file to make construction fail with code 49. The object owns
 * its modules, and deleting it also takes its running animation out of the shared animation
 * manager.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>

#include "core/EObject.h"
#include "core/EngineException.h"
#include "core/IObject.h"
#include "core/Transform.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/animation/GraphicsModule.h"
#include "core/SquareCollider.h"
#include "support/ExpectEngineError.h"
#include "support/ObjectFixture.h"

namespace {

TEST(GameObject, BaseModulesInOrderAndIdsCountUp) {
  ObjectFixture data;
  data.Define("Rock1");
  EObject first("Rock1");
  EObject second("Rock1");
  EXPECT_EQ(second.id_, first.id_ + 1);
  // Ends the test on a list of another length, since the loop below indexes four entries.
  ASSERT_EQ(first.modules_.size(), 4u);
  const ModuleType order[] = {ModuleType::Physics, ModuleType::Transform, ModuleType::GraphicsModule,
                              ModuleType::TimerModule};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(first.modules_[i]->type_, order[i]);
    EXPECT_EQ(first.modules_[i]->owner_, &first);
  }
  EXPECT_EQ(first.type_, ObjectType::EObject);
  EXPECT_TRUE(first.alive_);
  EXPECT_FALSE(first.onScreen_);
  EXPECT_EQ(first.GetModule(ModuleType::Behavior), nullptr);
  // Same name, own copies of every module.
  EXPECT_NE(first.Get<Transform>(), second.Get<Transform>());
  EXPECT_FLOAT_EQ(second.Get<Transform>()->scale_.x, 1.0f);
}

// When a constructor throws, C++ does not run that class's own destructor, so the modules built up
// to that point have to be freed on the way out.
TEST(GameObject, MissingRequiredModuleIsCode49AndFreesWhatWasBuilt) {
  ObjectFixture data;
  data.Define("NoGraphics");
  std::remove((data.dir().path() + "/NoGraphics/Graphics.json").c_str());
  data.Define("WrongTransform");
  // The file exists but describes a collider's box, and that has to count as a transform that was
  // not created.
  data.WriteModule("WrongTransform", "Transform", ObjectFixture::Box(false, 1, 1));
  data.Define("Bare");  // no SquareCollider file
  struct Case {
    std::function<void()> build;
    const char* message;
  };
  // Unknown has no files at all, yet the complaint is about the transform, although Physics stands
  // before it in the module list. Bare gets past its base modules and fails at the collider.
  const Case cases[] = {
      {[] { EObject o("NoGraphics"); }, "Object's graphics module was not created."},
      {[] { EObject o("WrongTransform"); }, "Object's transform module was not created."},
      {[] { EObject o("Unknown"); }, "Object's transform module was not created."},
      {[] { IObject o("Bare"); }, "IObject's SQUAREcollider module was not created."},
  };
  for (const Case& c : cases) {
    try {
      c.build();
      ADD_FAILURE() << c.message;
    } catch (const EngineException& e) {
      EXPECT_EQ(e.code_, 49);
      // Only the start is compared, because the message goes on with the object's name and file.
      EXPECT_EQ(e.message_.substr(0, std::strlen(c.message)), c.message);
    }
  }
}

TEST(GameObject, AMissingModuleNamesTheObjectAndItsFile) {
  ObjectFixture data;
  data.Define("NoGraphics");
  std::remove((data.dir().path() + "/NoGraphics/Graphics.json").c_str());
  ExpectEngineError([] { EObject o("NoGraphics"); }, 49,
                    "Object's graphics module was not created. Object: \"NoGraphics\", file: \"" +
                        data.dir().path() + "/NoGraphics/Graphics.json\"");
}

TEST(GameObject, DeletingAnObjectStopsItsAnimation) {
  ObjectFixture data;
  data.Define("Rock1");
  AnimationManager* animations = AnimationManager::GetInstance();
  animations->definitions_["RockIdleN"] = {0.1f, 4, true};
  auto* rock = new EObject("Rock1");
  GraphicsModule* graphics = rock->Get<GraphicsModule>();
  // The module is asked for RockIdle and plays RockIdleN, so the definition must be stored under
  // the longer name.
  graphics->PlayAnimation("RockIdle");
  ASSERT_EQ(graphics->currentAnimation_, "RockIdleN");
  ASSERT_EQ(animations->instances_["RockIdleN"].count(graphics->animationId_), 1u);
  // Copied now because graphics is freed together with the rock.
  const int id = graphics->animationId_;
  delete rock;
  EXPECT_EQ(animations->instances_["RockIdleN"].count(id), 0u);
  // The animation manager is shared, so the test's own entries are taken out again.
  animations->definitions_.erase("RockIdleN");
  animations->instances_.erase("RockIdleN");
}

TEST(GameObject, IObjectAppendsItsBox) {
  ObjectFixture data;
  data.Define("Tree1", {{"SquareCollider", ObjectFixture::Box(false, 40, 20)}});
  IObject tree("Tree1");
  EXPECT_EQ(tree.type_, ObjectType::IObject);
  // Index 4 below needs five modules: the four base ones come first and the box is appended after
  // them.
  ASSERT_EQ(tree.modules_.size(), 5u);
  auto* box = dynamic_cast<SquareCollider*>(tree.modules_[4]);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->owner_, &tree);
  EXPECT_FLOAT_EQ(box->width_, 40);
}

}  // namespace
