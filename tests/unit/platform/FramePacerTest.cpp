#include <gtest/gtest.h>

#include <vector>

#include "platform/FramePacer.h"

namespace {

// A clock that moves only when told (the frame's work, a sleep) and a little
// at every reading, as a spin reads it.
struct FakeTime {
  double now = 100.0;
  std::vector<double> sleeps;
  FramePacer pacer{[this] { return now += 1e-6; }, [this](double s) {
                     sleeps.push_back(s);
                     now += s;
                   }};
};

constexpr double kInterval = 1.0 / 60.0;

TEST(FramePacer, ShortFramesEndOneRefreshIntervalApartSleepingAllButTheLastStretch) {
  FakeTime time;
  time.pacer.Wait(kInterval);  // the first frame sets the cadence
  EXPECT_TRUE(time.sleeps.empty());
  const double first = time.now;
  for (int frame = 1; frame <= 3; ++frame) {
    time.now += 0.005;  // the frame's work
    time.pacer.Wait(kInterval);
    EXPECT_NEAR(time.now, first + frame * kInterval, 1e-4);
  }
  ASSERT_EQ(time.sleeps.size(), 3u);
  EXPECT_NEAR(time.sleeps[0], kInterval - 0.005 - FramePacer::kSpinSeconds, 1e-4);
}

TEST(FramePacer, LateFramesDoNotWaitAndTheCadenceRestartsAfterAWholeMissedInterval) {
  struct Case {
    double work;       // seconds of the late frame
    double nextStart;  // where the following short frame then ends, after the late frame's start
  };
  // A little late: the next frame catches up to the old cadence. Very late: a fresh cadence.
  for (const Case& c : {Case{0.020, 2 * kInterval}, Case{0.050, 0.050 + kInterval}}) {
    FakeTime time;
    time.pacer.Wait(kInterval);
    const double start = time.now;
    time.now += c.work;
    time.pacer.Wait(kInterval);
    EXPECT_TRUE(time.sleeps.empty()) << c.work;
    EXPECT_NEAR(time.now, start + c.work, 1e-4);
    time.now += 0.001;
    time.pacer.Wait(kInterval);
    EXPECT_NEAR(time.now, start + c.nextStart, 1e-4) << c.work;
  }
}

}  // namespace
