#pragma once
#include <functional>

// Holds frames to a cadence where the swap does not wait for the display
// (no vertical sync, as under Xvfb or some compositors): after a frame it
// sleeps away what is left of the refresh interval, then spins the last
// stretch, since a sleep wakes up late by a scheduler tick or so.
class FramePacer {
 public:
  using Now = std::function<double()>;             // seconds on a steady clock
  using Sleep = std::function<void(double seconds)>;

  FramePacer(Now now, Sleep sleep);

  // Waits until one interval after the previous frame's end. A frame that ran
  // over returns at once; one more than an interval late starts the cadence afresh.
  void Wait(double interval);

  static constexpr double kSpinSeconds = 0.001;  // the stretch spun instead of slept

 private:
  Now now_;
  Sleep sleep_;
  bool started_ = false;
  double frameEnd_ = 0.0;  // when the previous frame ended, on the cadence
};
