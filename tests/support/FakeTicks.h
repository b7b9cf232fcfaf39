#pragma once
#include "platform/TickSource.h"

// A clock the test moves by hand.
class FakeTicks : public TickSource {
 public:
  double Ticks() override { return now_; }
  void Advance(double ms) { now_ += ms; }
  double now_ = 0.0;
};
