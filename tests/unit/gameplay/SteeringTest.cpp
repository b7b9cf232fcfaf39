/*
 * Checks that zero-length directions give zero, while (3, 4) at speed 10 is scaled to (6, 8).
 */
#include <gtest/gtest.h>

#include "gameplay/Steering.h"

namespace {

TEST(Steering, ZeroLengthGivesZeroNotNaN) {
  EXPECT_EQ(DirectionOrZero({0, 0}), glm::vec2(0, 0));
  EXPECT_EQ(VelocityTowards({3, 4}, {3, 4}, 250), glm::vec4(0));
  const glm::vec4 v = VelocityTowards({0, 0}, {3, 4}, 10);
  EXPECT_FLOAT_EQ(v.x, 6);
  EXPECT_FLOAT_EQ(v.y, 8);
}

}  // namespace
