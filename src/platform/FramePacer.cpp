/*
 * Paces frames against a running target time, so small delays do not add up.
 */
#include "platform/FramePacer.h"

FramePacer::FramePacer(Now now, Sleep sleep) : now_(std::move(now)), sleep_(std::move(sleep)) {}

void FramePacer::Wait(double interval) {
  const double now = now_();
  const double target = frameEnd_ + interval;
  // With frameEnd_ at 1.00 and an interval of 0.02, a call after 1.04 restarts the cadence.
  if (!started_ || now - target > interval) {
    started_ = true;
    frameEnd_ = now;
    return;
  }
  frameEnd_ = target;
  if (now >= target) return;  // late: the next frame may catch up
  if (target - now > kSpinSeconds) sleep_(target - now - kSpinSeconds);
  while (now_() < target) {
  }
}
