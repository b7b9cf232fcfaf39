#pragma once

// Where the engine reads the time; tests substitute a manual clock.
class TickSource {
 public:
  virtual ~TickSource() = default;
  virtual double Ticks() = 0;  // milliseconds since an arbitrary start
};

// SDL's millisecond tick counter.
class SdlTickSource : public TickSource {
 public:
  double Ticks() override;
};
