// Plays the real game for a long time with random input, as a restless player
// would: it walks, aims, shoots and dashes at random in the level, and passes
// the other screens (splash, menu, tutorial, ending, win, pause) with the keys
// and buttons a player uses. The game runs on the real clock. Every ten
// seconds it prints the frame times of that stretch and the resident memory;
// at the end the whole run's percentiles and how far memory moved after the
// first minute spent in the level (loading, slow under the sanitizers or on a
// busy machine, fills memory before it). The run lasts until it has spent its
// seconds in the level, however long the loading took. Run it from a copy of
// the run-time tree.
//
// Environment: QUILM_SOAK_SECONDS (seconds in the level, default 600; at least
// twice the minute of warm-up counts), QUILM_SOAK_SEED (default 1),
// QUILM_SOAK_GROWTH_PERCENT (the allowed memory growth, default 5),
// QUILM_SOAK_WALL_SECONDS (the longest the whole run may take, default four
// times the level seconds and ten minutes more).
// Exit status 0 when the game quit normally, the level time was reached and
// memory stayed within the limit.
#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameView.h"
#include "RestlessPlayer.h"
#include "ScriptedInput.h"
#include "app/GameRun.h"
#include "core/InputSystem.h"
#include "platform/TickSource.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kReportEvery = 10.0;
constexpr double kWarmUp = 60.0;

double Env(const char* name, double fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atof(value) : fallback;
}

// Resident memory in MiB, from the kernel's own count.
double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The p-th percentile (0..100) of the values, nearest rank.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t rank = static_cast<size_t>(p / 100.0 * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(rank, values.size() - 1)];
}

std::string Figures(const std::vector<double>& ms) {
  char line[160];
  std::snprintf(line, sizeof line, "frames %zu, ms p50 %.2f p90 %.2f p99 %.2f max %.2f", ms.size(),
                Percentile(ms, 50), Percentile(ms, 90), Percentile(ms, 99), Percentile(ms, 100));
  return line;
}

class Soak {
 public:
  Soak(double seconds, double wallSeconds, unsigned seed)
      : input_([this] { Frame(); }),
        player_(input_, seed),
        seconds_(std::max(seconds, 2.0 * kWarmUp)),
        wallSeconds_(wallSeconds),
        start_(Clock::now()),
        last_(start_) {}

  InputSource& Input() { return input_; }

  // The run's figures; true when the level time was reached and memory stayed
  // within growthPercent after the warm-up.
  bool Summary(double growthPercent) const {
    std::printf("[soak] whole run: %s\n", Figures(allMs_).c_str());
    const double growth = warmRss_ > 0 ? (maxRssAfterWarmUp_ - warmRss_) / warmRss_ * 100.0 : 0.0;
    std::printf("[soak] memory: %.1f MiB after the first minute in the level (level entered at %.0f s), at most "
                "%.1f MiB after it, %.1f MiB at the end (%+.1f%%)\n",
                warmRss_, player_.FirstPlay(), maxRssAfterWarmUp_, lastRss_, growth);
    std::printf("[soak] in the level %.0f s of %.0f; shots %ld, dashes %ld, level entries %ld\n", levelSeconds_,
                seconds_, player_.shots_, player_.dashes_, player_.levelEntries_);
    if (outOfTime_) {
      std::printf("[soak] the machine was too slow: %.0f s in the level after %.0f s, the longest the run may take\n",
                  levelSeconds_, wallSeconds_);
    }
    return !outOfTime_ && warmRss_ > 0 && growth <= growthPercent;
  }

 private:
  double Since(Clock::time_point t) const { return std::chrono::duration<double>(Clock::now() - t).count(); }

  void Frame() {
    const Clock::time_point now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
    if (input_.frame_ > 0) {
      windowMs_.push_back(ms);
      allMs_.push_back(ms);
      if (player_.Scene() == "Game") levelSeconds_ += ms / 1000.0;
    }
    const double t = Since(start_);
    if (t - lastReport_ >= kReportEvery) Report(t);
    if (!quitSent_ && t >= wallSeconds_) outOfTime_ = true;
    if (!quitSent_ && (levelSeconds_ >= seconds_ || outOfTime_)) {
      quitSent_ = true;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
    player_.Act(t);
  }

  void Report(double t) {
    lastReport_ = t;
    lastRss_ = ResidentMiB();
    if (levelSeconds_ >= kWarmUp && warmRss_ == 0.0) warmRss_ = lastRss_;
    if (warmRss_ > 0.0) maxRssAfterWarmUp_ = std::max(maxRssAfterWarmUp_, lastRss_);
    std::printf("[soak] t %4.0f s  rss %7.1f MiB  %s  scene %s\n", t, lastRss_, Figures(windowMs_).c_str(),
                GameView::TopScene().c_str());
    std::fflush(stdout);
    windowMs_.clear();
  }

  ScriptedInput input_;
  RestlessPlayer player_;
  double seconds_;      // in the level
  double wallSeconds_;  // the longest the run may take
  Clock::time_point start_, last_;
  std::vector<double> windowMs_, allMs_;
  double lastReport_ = 0.0, levelSeconds_ = 0.0;
  double warmRss_ = 0.0, maxRssAfterWarmUp_ = 0.0, lastRss_ = 0.0;
  bool quitSent_ = false;
  bool outOfTime_ = false;  // the wall limit came before the level time
};

}  // namespace

int main() {
  setenv("QUILM_NO_ERROR_DIALOG", "1", 0);  // nobody is there to close a box
  const double seconds = Env("QUILM_SOAK_SECONDS", 600.0);
  auto player = std::make_shared<Soak>(seconds, Env("QUILM_SOAK_WALL_SECONDS", 4.0 * seconds + 600.0),
                                       static_cast<unsigned>(Env("QUILM_SOAK_SEED", 1.0)));
  InputSystem::GetInstance()->SetSource(std::shared_ptr<InputSource>(player, &player->Input()));
  SdlTickSource ticks;
  const int status = RunGame(ticks);
  const bool flat = player->Summary(Env("QUILM_SOAK_GROWTH_PERCENT", 5.0));
  std::printf("[soak] game exit status %d; memory %s\n", status, flat ? "flat" : "NOT flat");
  return status == 1 && flat ? 0 : 1;
}
