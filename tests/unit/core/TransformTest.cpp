#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "core/Transform.h"

namespace {

// (1, 0) scales to (2, 0), turns to (0, 2) and lands on (10, 22). Rotating first would apply the y
// scale of 3 and give 23.
TEST(Transform, MatrixScalesThenRotatesThenTranslates) {
  Transform t;
  t.rotation_ = 90;
  t.scale_ = {2, 3, 0, 0};
  t.position_ = {10, 20, 0.5f, 0};
  const glm::mat4 m = t.GetMatrix();
  const glm::vec4 a = m * glm::vec4(1, 0, 0, 1);
  const glm::vec4 b = m * glm::vec4(0, 1, 0, 1);
  EXPECT_NEAR(a.x, 10, 1e-4);
  EXPECT_NEAR(a.y, 22, 1e-4);
  EXPECT_NEAR(a.z, 0.5, 1e-6);
  EXPECT_NEAR(b.x, 7, 1e-4);
  EXPECT_NEAR(b.y, 20, 1e-4);
}

}  // namespace
