/*
 * Checks on a bare Hitpoints how clamping orders its two limits, when it counts as dead, and how
 * an update records the change.
 */
#include <gtest/gtest.h>

#include "gameplay/Hitpoints.h"

namespace {

TEST(Hitpoints, ClampDownToMaxThenUpToMin) {
  struct Case {
    int curr, min, max, clamped;
    bool dead;
  };
  const Case cases[] = {
      {5, 0, 3, 3, false},
      {-2, 0, 3, 0, true},
      {1, 4, 3, 4, true},  // a minimum above the maximum wins
      {9, 4, 3, 4, true},
      {2, 0, 3, 2, false},
  };
  for (const Case& c : cases) {
    Hitpoints hp;
    hp.currHP_ = c.curr;
    hp.minHP_ = c.min;
    hp.maxHP_ = c.max;
    hp.Clamp();
    EXPECT_EQ(hp.currHP_, c.clamped) << c.curr;
    // Sitting exactly on the minimum counts as dead, even when that minimum is 4.
    EXPECT_EQ(hp.IsDead(), c.dead) << c.curr;
  }
}

TEST(Hitpoints, UpdateRecordsTheChange) {
  Hitpoints hp;
  hp.maxHP_ = 3;
  hp.prevHP_ = 3;
  hp.currHP_ = 1;
  hp.Update(0);
  EXPECT_EQ(hp.deltaHP_, -2);
  EXPECT_EQ(hp.prevHP_, 1);
}

}  // namespace
