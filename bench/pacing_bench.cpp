// Frame pacing in the level: the real game on the real clock with the soak's
// restless player. Once the level has been entered and has settled for 2 s, it
// measures 30 s of play: CPU seconds per wall second (every thread of the
// process, the software renderer's too), the frame interval's median and 99th
// percentile, and the work time per frame before the wait for the display.
// Then it quits. Run from a copy of the run-time tree, under X (Xvfb):
//   ../../scripts/xvfb.sh ../bench/pacing_bench
// Environment: QUILM_PACING_SECONDS (default 30).
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <streambuf>
#include <vector>

#include "ProcessFigures.h"
#include "RestlessPlayer.h"
#include "ScriptedInput.h"
#include "app/GameRun.h"
#include "core/InputSystem.h"
#include "platform/TickSource.h"

namespace {

using Clock = std::chrono::steady_clock;

struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
};

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// The real clock; it also times the frame's work and its wait for the display.
class TimedTicks : public SdlTickSource {
 public:
  std::vector<double> workMs_, intervalMs_;
  bool measuring_ = false;

  void AwaitFrameEnd() override {
    const Clock::time_point workEnd = Clock::now();
    SdlTickSource::AwaitFrameEnd();
    const Clock::time_point frameEnd = Clock::now();
    if (measuring_ && started_) {
      workMs_.push_back(Seconds(lastEnd_, workEnd) * 1000.0);
      intervalMs_.push_back(Seconds(lastEnd_, frameEnd) * 1000.0);
    }
    started_ = true;
    lastEnd_ = frameEnd;
  }

 private:
  bool started_ = false;
  Clock::time_point lastEnd_;
};

class PacingRun {
 public:
  PacingRun(TimedTicks& ticks, double seconds)
      : ticks_(ticks), input_([this] { Frame(); }), player_(input_, 1), seconds_(seconds), start_(Clock::now()) {}

  InputSource& Input() { return input_; }

  bool Report() const {
    if (measuredWall_ <= 0) {
      std::printf("the level was never played for %.0f s\n", seconds_);
      return false;
    }
    std::printf("in the level %.1f s, %zu frames\n", measuredWall_, ticks_.intervalMs_.size());
    std::printf("CPU seconds per wall second: %.2f (goal: at most 1.5)\n", measuredCpu_ / measuredWall_);
    std::printf("frame interval ms: median %.2f, p99 %.2f\n", Percentile(ticks_.intervalMs_, 50),
                Percentile(ticks_.intervalMs_, 99));
    std::printf("work ms per frame before the wait: median %.2f, p99 %.2f\n", Percentile(ticks_.workMs_, 50),
                Percentile(ticks_.workMs_, 99));
    std::printf("peak resident memory: %.1f MiB\n", PeakResidentMiB());
    return true;
  }

 private:
  void Frame() {
    const Clock::time_point now = Clock::now();
    const double t = Seconds(start_, now);
    player_.Act(t);
    const bool inLevel = player_.Scene() == "Game" && player_.FirstPlay() >= 0 && t - player_.FirstPlay() >= 2.0;
    if (inLevel && !ticks_.measuring_ && measuredWall_ == 0) {
      ticks_.measuring_ = true;
      from_ = now;
      cpuFrom_ = CpuSeconds();
    }
    if (ticks_.measuring_ && Seconds(from_, now) >= seconds_) {
      ticks_.measuring_ = false;
      measuredWall_ = Seconds(from_, now);
      measuredCpu_ = CpuSeconds() - cpuFrom_;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  }

  TimedTicks& ticks_;
  ScriptedInput input_;
  RestlessPlayer player_;
  double seconds_;
  Clock::time_point start_, from_;
  double cpuFrom_ = 0, measuredWall_ = 0, measuredCpu_ = 0;
};

}  // namespace

int main() {
  setenv("QUILM_NO_ERROR_DIALOG", "1", 0);  // nobody is there to close a box
  const char* env = std::getenv("QUILM_PACING_SECONDS");
  TimedTicks ticks;
  auto run = std::make_shared<PacingRun>(ticks, env && *env ? std::atof(env) : 30.0);
  InputSystem::GetInstance()->SetSource(std::shared_ptr<InputSource>(run, &run->Input()));
  NullBuffer null;
  std::streambuf* out = std::cout.rdbuf(&null);
  const int status = RunGame(ticks);
  std::cout.rdbuf(out);
  const bool measured = run->Report();
  std::printf("game exit status %d\n", status);
  return measured && status == 1 ? 0 : 1;
}
