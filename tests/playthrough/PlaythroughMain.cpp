// Plays the real game from the splash to the credits and quits from the menu,
// as a player would: the same start-up, data, window and frame loop as the game,
// with the keyboard and mouse replaced by a scripted player and the clock by one
// that moves a fixed step per frame. Run it from a copy of the run-time tree.
//
// Environment: QUILM_PLAYTHROUGH_SHOTS (screenshot folder, default "shots"),
// QUILM_PLAYTHROUGH_STEP_MS (game time per frame, default 1000/60),
// QUILM_PLAYTHROUGH_UNTIL ("level" or "credits": stop there; default: play to the quit).
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "FixedStepClock.h"
#include "Playthrough.h"
#include "PlaythroughLog.h"
#include "Screenshots.h"
#include "app/GameRun.h"
#include "core/InputSystem.h"

namespace {

std::string Env(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

}  // namespace

int main() {
  setenv("QUILM_NO_ERROR_DIALOG", "1", 0);  // nobody is there to close a box
  WatchStandardOutput();
  const double stepMs = std::atof(Env("QUILM_PLAYTHROUGH_STEP_MS", "16.6667").c_str());
  FixedStepClock clock(stepMs > 0.0 ? stepMs : 1000.0 / 60.0);
  Screenshots shots(Env("QUILM_PLAYTHROUGH_SHOTS", "shots"));
  const std::string until = Env("QUILM_PLAYTHROUGH_UNTIL", "");
  auto player = std::make_shared<Playthrough>(clock, shots,
                                              until == "level"     ? Playthrough::Until::Level
                                              : until == "credits" ? Playthrough::Until::Credits
                                                                   : Playthrough::Until::Quit);
  // The input system reads the scripted player through a source that shares its owner.
  InputSystem::GetInstance()->SetSource(std::shared_ptr<InputSource>(player, &player->Input()));

  const auto start = std::chrono::steady_clock::now();
  const int status = RunGame(clock);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  player->PrintSummary(wall);
  PlaythroughLog("game exit status " + std::to_string(status) + "; screenshots in " + shots.Folder());
  return player->Finished() && status == 1 ? 0 : 1;
}
