#pragma once
#include "platform/TickSource.h"

// A clock that moves by one fixed step per frame, however long the frame took,
// so the game runs as fast as it can draw.
class FixedStepClock : public TickSource {
 public:
  explicit FixedStepClock(double stepMs) : stepMs_(stepMs) {}
  double Ticks() override { return nowMs_; }
  void Step() { nowMs_ += stepMs_; }
  double Seconds() const { return nowMs_ / 1000.0; }
  double StepSeconds() const { return stepMs_ / 1000.0; }

 private:
  double stepMs_;
  double nowMs_ = 0.0;
};
