#pragma once
#include <string>
#include <vector>

#include "core/Module.h"

// Count-down timers addressed by index; records are reused, never removed.
class TimerModule : public Module {
 public:
  static constexpr ModuleType kType = ModuleType::TimerModule;

  struct Timer {
    float remaining_ = 0.0f;  // seconds
    bool active_ = false;     // the record is in use
  };

  TimerModule() : Module(kType) {}
  TimerModule(const TimerModule&) = default;

  Module* Clone() const override { return new TimerModule(*this); }
  // Counts every timer above 0 down by dt; they stop at most one dt below 0.
  void Update(float dt) override;

  // Starts a timer in the first free record (or a new one); returns its index.
  int AddTimer(float duration);
  // Restarts timer index, or behaves as AddTimer when index is outside the list.
  int SetTimer(int index, float duration);
  // True outside the list and when time is up; a timer found below 0 is freed.
  bool IsDone(int index);
  // The remaining time, -1 outside the list; a timer found below 0 is freed.
  float Remaining(int index);

  std::string name_ = "Timer";
  std::vector<Timer> timers_;
};
