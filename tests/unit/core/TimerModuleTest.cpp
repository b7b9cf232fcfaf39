/*
 * Checks the countdown rules of TimerModule: AddTimer and SetTimer hand out list indices, Update
 * counts down, and IsDone both answers and frees. A record becomes reusable only once its time is
 * below 0 and IsDone has been asked about it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/TimerModule.h"

namespace {

TEST(TimerModule, Rules) {
  struct Case {
    const char* what;
    std::function<void(TimerModule&)> act;
    int index;
    bool done;
    int activeTimers;
  };
  // A time of exactly 0 counts as done, but Update leaves it there, so IsDone does not free the
  // record and it stays active.
  const Case cases[] = {
      {"negative duration starts a 0 s timer, done at once", [](TimerModule& t) { t.AddTimer(-2); }, 0, true, 1},
      {"a 0 s timer never goes below 0, so it stays active",
       [](TimerModule& t) { t.AddTimer(0); t.Update(0.5f); t.IsDone(0); }, 0, true, 1},
      {"running timer is not done", [](TimerModule& t) { t.AddTimer(1); t.Update(0.5f); }, 0, false, 1},
      {"exactly 0 left is done", [](TimerModule& t) { t.AddTimer(0.5f); t.Update(0.5f); }, 0, true, 1},
      {"index past the list is done", [](TimerModule& t) { t.AddTimer(1); t.AddTimer(1); }, 5, true, 2},
      {"negative index is done", [](TimerModule& t) { t.AddTimer(1); }, -1, true, 1},
      {"below 0 is done and frees the record",
       [](TimerModule& t) { t.AddTimer(0.3f); t.Update(0.5f); t.IsDone(0); }, 0, true, 0},
  };
  for (const Case& c : cases) {
    TimerModule timers;
    c.act(timers);
    // This call can itself free a record, so the active ones are counted after it.
    EXPECT_EQ(timers.IsDone(c.index), c.done) << c.what;
    int active = 0;
    for (const auto& timer : timers.timers_) active += timer.active_;
    EXPECT_EQ(active, c.activeTimers) << c.what;
  }
}

TEST(TimerModule, SetTimerWithInvalidIndexMakesItsOwnThenRestartsIt) {
  TimerModule timers;
  const int index = timers.SetTimer(-1, 1.5f);
  EXPECT_EQ(index, 0);
  timers.Update(1.0f);
  // Restarting replaces the 0.5 s still left with 2 s in the same record, so the list does not
  // grow.
  EXPECT_EQ(timers.SetTimer(index, 2.0f), 0);
  EXPECT_FLOAT_EQ(timers.timers_[0].remaining_, 2.0f);
  EXPECT_EQ(timers.timers_.size(), 1u);
  EXPECT_EQ(timers.SetTimer(7, -1.0f), 1);  // outside the list: a new timer, clamped to 0
  EXPECT_FLOAT_EQ(timers.timers_[1].remaining_, 0.0f);
}

TEST(TimerModule, UsedUpRecordIsReusedOnlyAfterIsDoneFreesIt) {
  TimerModule timers;
  timers.AddTimer(0.3f);
  timers.Update(0.5f);
  EXPECT_FLOAT_EQ(timers.timers_[0].remaining_, -0.2f);
  timers.Update(0.5f);  // below 0 it stops changing
  EXPECT_FLOAT_EQ(timers.timers_[0].remaining_, -0.2f);
  EXPECT_EQ(timers.AddTimer(1.0f), 1);  // still active: not reused
  EXPECT_TRUE(timers.IsDone(0));
  // IsDone has just freed record 0, so it is taken before the list grows.
  EXPECT_EQ(timers.AddTimer(1.0f), 0);
}

}  // namespace
