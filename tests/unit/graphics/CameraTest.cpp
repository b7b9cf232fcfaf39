/*
 * Checks the camera's view rectangle, its limits at the edges of the world, the visibility test
 * and the mapping to screen coordinates. CameraAt replaces the singleton, sets a position and
 * calls Update, which clamps that position and derives the rectangles from it. In the rectangles
 * x, y, z and w are left, bottom, right and top.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "graphics/Camera.h"

namespace {

class CameraTest : public ::testing::Test {
 protected:
  // A fresh camera placed at (x, y) and updated.
  Camera* CameraAt(float x, float y) {
    // Starting anew keeps a zoom or clamped position from carrying over. Camera pointers returned
    // by earlier calls are no longer valid.
    Camera::DestroyInstance();
    Camera* camera = Camera::GetInstance();
    camera->position_ = glm::vec4(x, y, 0.0f, 1.0f);
    camera->Update();
    return camera;
  }
};

// The view is the reference picture's at every window size: the viewport
// scales the picture, the camera never sees the window.
TEST_F(CameraTest, TheViewIsThreeTimesTheReferencePicture) {
  Camera* camera = CameraAt(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(camera->viewWidth_, 3840.0f);
  EXPECT_FLOAT_EQ(camera->aspect_, 0.5625f);
  // The height is 3840 * 0.5625 = 2160, so the view reaches 1920 to each side and 1080 up and
  // down.
  EXPECT_EQ(camera->viewRect_, glm::vec4(-1920.0f, -1080.0f, 1920.0f, 1080.0f));
  EXPECT_EQ(camera->cullRect_, glm::vec4(-1.619f * 1920.0f, -1.619f * 1080.0f, 1.619f * 1920.0f, 1.619f * 1080.0f));
}

// The wanted edges are the left and right of the view only; bottom and top have a test of their
// own.
struct ClampCase {
  float x, y;
  float wantX, wantY;
  float wantLeft, wantRight;
};

TEST_F(CameraTest, ViewIsKeptInsideTheWorldBounds) {
  // The world runs from x = -10300 to 9990 and from y = -5850 to 5125. The centre stays half a
  // view inside: -10300 + 1920 = -8380 and 5125 - 1080 = 4045.
  const ClampCase cases[] = {
      {-9000.0f, 0.0f, -8380.0f, 0.0f, -10300.0f, -6460.0f},
      {9000.0f, 0.0f, 8070.0f, 0.0f, 6150.0f, 9990.0f},
      {0.0f, -5000.0f, 0.0f, -4770.0f, -1920.0f, 1920.0f},
      {0.0f, 4500.0f, 0.0f, 4045.0f, -1920.0f, 1920.0f},
      {100.0f, 200.0f, 100.0f, 200.0f, -1820.0f, 2020.0f},
      // Far beyond the world, the view stays exactly on its edge.
      {-15000.0f, 0.0f, -8380.0f, 0.0f, -10300.0f, -6460.0f},
      {15000.0f, 0.0f, 8070.0f, 0.0f, 6150.0f, 9990.0f},
  };
  for (const ClampCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "at " << c.x << "," << c.y);
    Camera* camera = CameraAt(c.x, c.y);
    EXPECT_FLOAT_EQ(camera->position_.x, c.wantX);
    EXPECT_FLOAT_EQ(camera->position_.y, c.wantY);
    EXPECT_FLOAT_EQ(camera->viewRect_.x, c.wantLeft);
    EXPECT_FLOAT_EQ(camera->viewRect_.z, c.wantRight);
  }
}

TEST_F(CameraTest, ClampedBottomAndTopEdges) {
  Camera* camera = CameraAt(0.0f, -5000.0f);
  EXPECT_FLOAT_EQ(camera->viewRect_.y, -5850.0f);
  EXPECT_FLOAT_EQ(camera->viewRect_.w, -3690.0f);
  camera = CameraAt(0.0f, 7000.0f);
  EXPECT_FLOAT_EQ(camera->viewRect_.w, 5125.0f);
  EXPECT_FLOAT_EQ(camera->viewRect_.y, 5125.0f - 2160.0f);
  EXPECT_FLOAT_EQ(camera->position_.y, 5125.0f - 2160.0f / 2.0f);
}

// A point is scaled first, then rotated, then moved, so the rotation turns the sprite about its
// own centre. A negative scale mirrors it.
glm::mat4 Sprite(float x, float y, float sx, float sy, float degrees = 0.0f) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(x, y, 0.0f));
  m = glm::rotate(m, glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
  return glm::scale(m, glm::vec3(sx, sy, 1.0f));
}

struct VisibleCase {
  const char* what;
  float cameraX;
  glm::mat4 model;
  bool visible;
};

TEST_F(CameraTest, VisibilityBoxesTheSpriteAgainstTheView) {
  // The left edge of the view is the camera's x less 1920, and a sprite reaches its scale to each
  // side. At 2050 the edge is 130: a sprite of scale 100 turned by 45 degrees reaches 141 and is
  // seen, while the unturned one stops at 100.
  const VisibleCase cases[] = {
      {"box right 50 reaches view left -20", 1900.0f, Sprite(0, 0, 50, 50), true},
      {"view left 60 beyond box right 50", 1980.0f, Sprite(0, 0, 50, 50), false},
      {"touching the edge counts", 1970.0f, Sprite(0, 0, 50, 50), true},
      {"mirrored like its twin", 1900.0f, Sprite(0, 0, -50, 50), true},
      {"mirrored like its twin, outside", 1980.0f, Sprite(0, 0, -50, 50), false},
      {"45 degrees widens to s*sqrt2", 2050.0f, Sprite(0, 0, 100, 100, 45.0f), true},
      {"unrotated twin stays outside", 2050.0f, Sprite(0, 0, 100, 100), false},
      {"far right of the view", -1980.0f, Sprite(0, 0, 50, 50), false},
  };
  for (const VisibleCase& c : cases) {
    SCOPED_TRACE(c.what);
    Camera* camera = CameraAt(c.cameraX, 0.0f);
    EXPECT_EQ(camera->IsVisible(c.model), c.visible);
  }
}

TEST_F(CameraTest, WorldToNDCPutsTheCameraAtTheCentreAndTheViewAcrossTheScreen) {
  Camera* camera = CameraAt(300.0f, -200.0f);
  const glm::mat4 toNdc = camera->GetWorldToNDC();
  const glm::vec4 centre = toNdc * glm::vec4(300.0f, -200.0f, 0.5f, 1.0f);
  // Half a view right and up from the camera is the top right corner, which must land on (1, 1).
  const glm::vec4 corner = toNdc * glm::vec4(300.0f + 1920.0f, -200.0f + 1080.0f, 0.0f, 1.0f);
  EXPECT_NEAR(centre.x, 0.0f, 1e-6f);
  EXPECT_NEAR(centre.y, 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(centre.z, 0.5f);
  EXPECT_NEAR(corner.x, 1.0f, 1e-6f);
  EXPECT_NEAR(corner.y, 1.0f, 1e-6f);
}

// The ending widens the view with the auto-scale flag clear; setting the flag
// again (the win screen) gives the reference view back at once.
TEST_F(CameraTest, AZoomStaysUntilAutoScaleUndoesIt) {
  Camera* camera = CameraAt(0.0f, 0.0f);
  camera->autoScale_ = false;
  camera->viewWidth_ = 4000.0f;
  // With the flag clear, Update keeps the width set by hand and builds the rectangle from it, 4000
  // / 2 = 2000 to the right.
  camera->Update();
  EXPECT_FLOAT_EQ(camera->viewWidth_, 4000.0f);
  EXPECT_FLOAT_EQ(camera->viewRect_.z, 2000.0f);
  camera->autoScale_ = true;
  // UpdateScale alone restores the width and aspect, without a full Update.
  camera->UpdateScale();
  EXPECT_FLOAT_EQ(camera->viewWidth_, 3840.0f);
  EXPECT_FLOAT_EQ(camera->aspect_, 0.5625f);
}

}  // namespace
