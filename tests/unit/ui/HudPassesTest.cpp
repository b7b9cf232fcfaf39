/*
 * Calls the minimap, aim arrow and cursor passes directly and reads back the sprites they queue.
 * The passes take their input from shared singletons (live scenes, objects, camera, mouse), which
 * the fixture fills before a test and empties after it. Expected places are read from the model
 * matrix: column 3 is the sprite's position, and column 0 is its x axis, giving both angle and
 * length.
 */
#include "ui/HudPasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/SceneManager.h"
#include "core/SquareCollider.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/Camera.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/textures/TextureManager.h"
#include "support/DrawQueueReader.h"
#include "support/FakeInputSource.h"
#include "support/MapFixture.h"
#include "support/NamedScene.h"
#include "support/ObjectFixture.h"

namespace {

// The calls of one texture.
std::vector<DrawCall> CallsOf(const std::vector<DrawCall>& calls, const std::string& texture) {
  std::vector<DrawCall> found;
  for (const DrawCall& c : calls) {
    if (c.texture_ == texture) found.push_back(c);
  }
  return found;
}

class HudPassesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drawQueue.clear();
    // The passes find their pictures by name, so each needs a record. All share one size, 160 by
    // 96, and the arrow length expected below comes from that 160.
    for (const char* name : {"ui_Minimap", "ui_MinimapTutorial", "ui_MinimapBorder", "ui_MinimapPlayer",
                             "ui_MinimapKodama", "ui_MinimapEnemy", "ui_MinimapTree", "ui_MinimapBarrier",
                             "ui_MinimapCompass", "ui_PlayerCursorArrow", "ui_EnemyCursorArrow", "ui_Cursor"}) {
      TextureManager::GetInstance()->AddTextureRecord(name, Texture{0, 160, 96, 1, 1});
    }
    Camera::GetInstance()->position_ = glm::vec4(0, 0, 0, 1);
    // Recomputes the camera for the new position. With it at the origin, the mouse's world
    // position is just its device position times (1920, 1080).
    Camera::GetInstance()->Update();
    // The mouse at window pixel (960, 180): device (0.5, 0.5), world (960, 540).
    mouse_->mouseX_ = 960;
    // Window y runs down and device y up: in a 1280 by 720 window, 1 - 2 * 180 / 720 = 0.5, and
    // 0.5 * 1080 = 540.
    mouse_->mouseY_ = 180;
    InputSystem::GetInstance()->SetSource(mouse_);
  }
  void TearDown() override {
    // The input system outlives the fixture and would otherwise carry this fake mouse into the
    // next test.
    InputSystem::GetInstance()->SetSource(nullptr);
    drawQueue.clear();
    SceneManager::GetInstance()->scenes_.clear();
    GameObjectManager::GetInstance()->Clear();
    maps_.reset();
    Camera::DestroyInstance();
    AnimationManager::DestroyInstance();
    TextureManager::DestroyInstance();
  }
  GameObject* Add(const std::string& name, ObjectType type, float x, float y) {
    GameObject* object = fixture_.Build(name, static_cast<int>(type), x, y).release();
    // The object has left its unique_ptr, so the manager holds it until TearDown clears it.
    GameObjectManager::GetInstance()->AddObject(object);
    return object;
  }
  static void AddScene(const std::string& name) {
    SceneManager::GetInstance()->scenes_.push_back(std::make_unique<NamedScene>(name));
  }

  ObjectFixture fixture_;
  std::unique_ptr<MapFixture> maps_;
  std::shared_ptr<FakeInputSource> mouse_ = std::make_shared<FakeInputSource>();
};

TEST_F(HudPassesTest, MinimapSitsTopRightAndItsCompassFindsTheTree) {
  maps_ = std::make_unique<MapFixture>(1, glm::vec2(1000));
  AddScene("Game");
  Add("Player", ObjectType::PlayerObject, 1000, 0);
  DrawMinimap();
  std::vector<DrawCall> calls = TakeDrawQueue();
  const std::vector<DrawCall> picture = CallsOf(calls, "ui_Minimap");
  ASSERT_EQ(picture.size(), 1u);
  EXPECT_EQ(picture[0].type_, kDrawScreenSprite);
  EXPECT_NEAR(picture[0].model_[3].x, 0.7647f, 1e-4);
  EXPECT_NEAR(picture[0].model_[3].y, 0.6947f, 1e-4);
  EXPECT_FLOAT_EQ(picture[0].Depth(), -0.73f);
  EXPECT_EQ(picture[0].uvScale_, Camera::GetInstance()->minimapUVScale_);
  ASSERT_EQ(CallsOf(calls, "ui_MinimapBorder").size(), 1u);
  // The player's marker: the camera sits at the origin, the player 1000 to the right.
  const DrawCall marker = CallsOf(calls, "ui_MinimapPlayer").at(0);
  // 3840 world units cover 358.04 on the minimap, so 1000 become 93.24, and (1468.16 + 93.24) /
  // 1920 = 0.8132. With no distance to the camera the marker would sit at 0.7647, the middle of
  // the picture.
  EXPECT_NEAR(marker.model_[3].x, (1468.16f + 1000.0f * 358.04196f / 3840.0f) / 1920.0f, 1e-4);
  // No tree: the compass points from the player back to the world origin.
  const DrawCall compass = CallsOf(calls, "ui_MinimapCompass").at(0);
  // The origin is straight left of the player, an angle of pi. atan2 may return that as pi or -pi,
  // so the cosine is compared instead.
  EXPECT_NEAR(std::cos(std::atan2(compass.model_[0].y, compass.model_[0].x)), -1.0f, 1e-6);

  Add("KodamaTree", ObjectType::IObject, 1000, 500);
  DrawMinimap();
  calls = TakeDrawQueue();
  ASSERT_EQ(CallsOf(calls, "ui_MinimapTree").size(), 1u);
  const DrawCall north = CallsOf(calls, "ui_MinimapCompass").at(0);
  // The tree at (1000, 500) is straight above the player at (1000, 0): a quarter turn.
  EXPECT_NEAR(std::atan2(north.model_[0].y, north.model_[0].x), 1.5707964f, 1e-4);
}

TEST_F(HudPassesTest, HudPassesOnlyInTheTutorialAndTheLevel) {
  Add("Player", ObjectType::PlayerObject, 0, 0);
  for (const char* scene : {"Menu", "Ending"}) {
    SCOPED_TRACE(scene);
    SceneManager::GetInstance()->scenes_.clear();
    AddScene(scene);
    // A live level is not enough: with the ending also in the list, both passes must still draw
    // nothing.
    if (std::string(scene) == "Ending") AddScene("Game");
    DrawMinimap();
    DrawAimArrows();
    EXPECT_TRUE(drawQueue.empty());
  }
  SceneManager::GetInstance()->scenes_.clear();
  AddScene("Tutorial");
  DrawMinimap();
  EXPECT_EQ(CallsOf(TakeDrawQueue(), "ui_MinimapTutorial").size(), 1u);
}

TEST_F(HudPassesTest, PlayerArrowStandsOffTheBoxTowardTheMouse) {
  AddScene("Game");
  auto* box = Attach(*Add("Player", ObjectType::PlayerObject, 300, 100), new SquareCollider());
  box->width_ = box->height_ = 10;
  // Moves the box centre from the player's y of 100 down to 50. The arrow is measured from that
  // centre, not from the player's position.
  box->yOffset_ = -50;
  DrawAimArrows();
  const std::vector<DrawCall> calls = TakeDrawQueue();
  ASSERT_EQ(calls.size(), 1u);
  const DrawCall& arrow = calls[0];
  EXPECT_EQ(arrow.texture_, "ui_PlayerCursorArrow");
  EXPECT_FLOAT_EQ(arrow.Depth(), -0.7f);
  EXPECT_FLOAT_EQ(arrow.color_.a, 0.6f);
  const glm::vec2 mouse(960.0f, 540.0f);
  const glm::vec2 centre(300.0f, 50.0f);
  // From (300, 50) the mouse is (660, 490) away, a length of 822, so the direction is about
  // (0.803, 0.596). The arrow then stands near (460.6, 169.2) and is 160 * (1 - 0.298) = 112.3
  // long.
  const glm::vec2 toward = glm::normalize(mouse - centre);
  EXPECT_NEAR(arrow.model_[3].x, centre.x + 200.0f * toward.x, 1e-2);
  EXPECT_NEAR(arrow.model_[3].y, centre.y + 200.0f * toward.y, 1e-2);
  // Its length shrinks by half of |sin|: the sprite is 160 long.
  EXPECT_NEAR(glm::length(glm::vec2(arrow.model_[0])), 160.0f * (1.0f - std::fabs(toward.y) / 2.0f), 1e-2);
}

TEST_F(HudPassesTest, CursorCornerSitsJustOffTheMouse) {
  // No scene has been added: unlike the other two passes, the cursor is drawn without one.
  DrawCursor();
  const std::vector<DrawCall> calls = TakeDrawQueue();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].type_, kDrawScreenSprite);
  EXPECT_FLOAT_EQ(calls[0].Depth(), -0.999f);
  // The mouse at (960, 540) in view units: the sprite's top-left corner lies
  // 35 to its left and 22 above.
  const glm::vec2 corner(calls[0].model_ * glm::vec4(-1.0f, 1.0f, 0.0f, 1.0f));
  // The quad runs from -1 to 1, so (-1, 1) is its top-left corner. Expected are 925 / 1920 =
  // 0.4818 and 562 / 1080 = 0.5204.
  EXPECT_NEAR(corner.x, (960.0f - 35.0f) / 1920.0f, 1e-5);
  EXPECT_NEAR(corner.y, (540.0f + 22.0f) / 1080.0f, 1e-5);
}

}  // namespace
