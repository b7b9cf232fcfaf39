#pragma once
#include "platform/FramePacer.h"

// Where the engine reads the time; tests substitute a manual clock.
class TickSource {
 public:
  virtual ~TickSource() = default;
  virtual double Ticks() = 0;  // milliseconds since an arbitrary start
  // Called once a frame, after the swap; a clock that stands for the display
  // waits here for the display's next refresh. A stepped clock never waits.
  virtual void AwaitFrameEnd() {}
};

// SDL's millisecond tick counter; it paces the frames to the display's refresh.
class SdlTickSource : public TickSource {
 public:
  SdlTickSource();
  double Ticks() override;
  void AwaitFrameEnd() override;

 private:
  FramePacer pacer_;
};
