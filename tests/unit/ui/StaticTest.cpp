/*
 * Checks the draw call that a still image queues: its place, size, depth, rotation and the part of
 * the texture it shows. Each test registers a sheet, sets up a Static, draws it and takes the
 * queued calls. Corner then gives the screen position of a corner of the unit quad.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "UIFixture.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/passes/DrawLayers.h"
#include "ui/Static.h"

namespace {

using StaticTest = UIFixture;

TEST_F(StaticTest, DrawsAScreenSpriteCentredOnItsPositionAtItsLayersDepth) {
  AddSheet("frame", 1, 1);
  Static image;
  image.textureName_ = "frame";
  image.layer_ = 8;
  image.position_ = {0.5f, -0.25f};
  image.scale_ = {384.0f, 216.0f};  // a fifth of the 3840 x 2160 virtual screen, each way
  auto clone = image.Clone();
  EXPECT_EQ(clone->type_, 1);
  EXPECT_EQ(clone->state_, 0);
  clone->Draw();
  auto calls = TakeDrawCalls();
  ASSERT_EQ(calls.size(), 1u);
  const DrawCall& call = calls[0];
  EXPECT_EQ(call.type_, kDrawScreenSprite);
  EXPECT_EQ(call.texture_, "frame");
  float z = 0.0f;
  SetLayerZ(kWidgetLayer, z);
  EXPECT_FLOAT_EQ(call.Depth(), z);
  const glm::vec4 low = Corner(call, -1.0f, -1.0f);
  const glm::vec4 high = Corner(call, 1.0f, 1.0f);
  // The scale counts from the centre outwards: 384 / 1920 = 0.2 each side of 0.5, and 216 / 1080 =
  // 0.2 each side of -0.25.
  EXPECT_NEAR(low.x, 0.3f, 1e-5f);
  EXPECT_NEAR(high.x, 0.7f, 1e-5f);
  EXPECT_NEAR(low.y, -0.45f, 1e-5f);
  EXPECT_NEAR(high.y, -0.05f, 1e-5f);
  EXPECT_EQ(call.color_, glm::vec4(1.0f));
}

TEST_F(StaticTest, RotationIsNotStretchedByTheAspect) {
  AddSheet("frame", 1, 1);
  Static image;
  image.textureName_ = "frame";
  image.layer_ = 8;
  image.rotation_ = 90.0f;
  image.scale_ = {216.0f, 216.0f};  // a square on screen
  image.Draw();
  const DrawCall call = TakeDrawCalls().at(0);
  // The right-hand corner turns to the top: 216 view units up is 0.2 of the half height.
  const glm::vec4 turned = Corner(call, 1.0f, 0.0f);
  EXPECT_NEAR(turned.x, 0.0f, 1e-5f);
  // Had the width's factor been applied before the turn, this would be 216 / 1920 = 0.1125.
  EXPECT_NEAR(turned.y, 0.2f, 1e-5f);
}

TEST_F(StaticTest, AnAnimationShowsItsFirstFrameAndABadLayerFails) {
  AddSheet("sheet", 2, 2);
  AnimationManager::GetInstance()->AddAnimation(AnimationData{"sheet", 4, 0.1f, true});
  Static image;
  image.textureName_ = "sheet";
  image.layer_ = 8;
  image.Draw();
  const DrawCall call = TakeDrawCalls().at(0);
  // Four frames on a 2 x 2 sheet, so one frame covers half the texture each way.
  EXPECT_EQ(call.uvScale_, glm::vec2(0.5f, 0.5f));
  EXPECT_EQ(call.uvTransl_, glm::vec2(0.0f, 0.5f));  // frame 0, top left

  image.layer_ = -1;
  EXPECT_ANY_THROW(image.Draw());
  // The earlier call was already taken, so the queue shows that the failed draw added nothing.
  EXPECT_TRUE(drawQueue.empty());
}

}  // namespace
