/*
 * Pins GetScreenToNDC at two corners and the centre: window y grows downwards and device y
 * upwards, so y must flip.
 */
#include <gtest/gtest.h>

#include "graphics/GraphicsClient.h"

namespace {

TEST(GraphicsClient, ScreenToNdcMapsTheWindowCorners) {
  // Without a window the reference size 1280 x 720 applies.
  const glm::mat4 m = GetScreenToNDC();
  const glm::vec4 topLeft = m * glm::vec4(0, 0, 0, 1);
  const glm::vec4 bottomRight = m * glm::vec4(1280, 720, 0, 1);
  const glm::vec4 centre = m * glm::vec4(640, 360, 0, 1);
  EXPECT_FLOAT_EQ(topLeft.x, -1.0f);
  EXPECT_FLOAT_EQ(topLeft.y, 1.0f);
  EXPECT_FLOAT_EQ(bottomRight.x, 1.0f);
  EXPECT_FLOAT_EQ(bottomRight.y, -1.0f);
  // An absolute tolerance, because a relative comparison allows almost nothing around zero.
  EXPECT_NEAR(centre.x, 0.0f, 1e-6);
  EXPECT_NEAR(centre.y, 0.0f, 1e-6);
}

}  // namespace
