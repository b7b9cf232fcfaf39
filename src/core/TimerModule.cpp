/*
 * Counts timers down in a list whose indices stay valid because records are never erased.
 * Remaining, also reached through IsDone, frees a record once it reads below 0, and AddTimer may
 * then give that index to another caller.
 */
#include "core/TimerModule.h"

#include <algorithm>

void TimerModule::Update(float dt) {
  for (Timer& timer : timers_) {
    // Expired timers stand still: 0.1 less a dt of 0.2 stays at -0.1.
    if (timer.remaining_ > 0.0f) timer.remaining_ -= dt;
  }
}

int TimerModule::AddTimer(float duration) {
  duration = std::max(duration, 0.0f);
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    if (!timers_[i].active_) {
      timers_[i] = {duration, true};
      return static_cast<int>(i);
    }
  }
  timers_.push_back({duration, true});
  return static_cast<int>(timers_.size() - 1);
}

int TimerModule::SetTimer(int index, float duration) {
  // The new index can differ from the one passed in, so callers must keep the result.
  if (index < 0 || index >= static_cast<int>(timers_.size())) return AddTimer(duration);
  timers_[index] = {std::max(duration, 0.0f), true};
  return index;
}

float TimerModule::Remaining(int index) {
  if (index < 0 || index >= static_cast<int>(timers_.size())) return -1.0f;
  Timer& timer = timers_[index];
  if (timer.remaining_ < 0.0f) timer.active_ = false;
  return timer.remaining_;
}

bool TimerModule::IsDone(int index) {
  if (index < 0 || index >= static_cast<int>(timers_.size())) return true;
  return Remaining(index) <= 0.0f;
}
