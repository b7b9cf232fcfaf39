/*
 * Steps Physics::Update by hand and checks the order of its integration: the position moves by the
 * velocity held when the step begins, and the acceleration changes that velocity afterwards. A
 * Physics built on its own must keep its values.
 */
#include <gtest/gtest.h>

#include "core/Physics.h"
#include "support/ObjectFixture.h"

namespace {

TEST(Physics, StepUsesTheVelocityItBeganWith) {
  ObjectFixture data;
  auto object = data.Build("Mover", 2, 10, 20);
  Physics* physics = object->Get<Physics>();

  physics->velocity_ = {100, 0, 0, 0};
  physics->Update(0.02f);
  EXPECT_EQ(physics->oldTranslation_, glm::vec4(10, 20, 0, 0));
  EXPECT_FLOAT_EQ(object->Position().x, 12);

  physics->velocity_ = {0, 0, 0, 0};
  physics->acceleration_ = {0, 50, 0, 0};
  physics->Update(0.02f);  // the acceleration reaches the position one step later
  EXPECT_FLOAT_EQ(object->Position().y, 20);
  // 50 * 0.02 adds 1 to the velocity after the move, so the next step shifts y by 1 * 0.02.
  EXPECT_FLOAT_EQ(physics->velocity_.y, 1);
  physics->Update(0.02f);
  EXPECT_FLOAT_EQ(object->Position().y, 20.02f);

  physics->acceleration_ = {};
  physics->Update(0);  // dt 0 still records the position
  EXPECT_EQ(physics->oldTranslation_, object->Position());
}

TEST(Physics, OwnerWithoutTransformIsLeftAlone) {
  Physics physics;
  physics.velocity_ = {1, 1, 0, 0};
  physics.oldTranslation_ = {7, 7, 0, 0};
  physics.Update(1);
  EXPECT_EQ(physics.oldTranslation_, glm::vec4(7, 7, 0, 0));
  EXPECT_EQ(physics.velocity_, glm::vec4(1, 1, 0, 0));
}

}  // namespace
