#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "platform/TickSource.h"

struct EngineException;

// The main-loop object: the systems in registration order and the frame clock.
// It does not own the systems; each is a singleton deleted by the shutdown steps.
class Engine {
 public:
  using Step = std::function<void()>;

  // No data steps, sound start-up, after-update or shutdown steps until they
  // are set: the program that runs the engine gives the game's own.
  explicit Engine(TickSource& ticks);

  void AddSystem(ISystem* system);
  // The data steps (a damaged list stops the game with FatalError), sound
  // first, then every other system, each guarded.
  void Initialize();
  // Every system's Update with dt_, then the after-update step; code 73 ends
  // the pass at once.
  void Update();
  void Draw();        // every system's Draw, unless the update pass stopped the game
  void Shutdown();    // the ordered teardown under one guard
  void RunFrame();    // one pass of the main loop: clock, Update, Draw, the wait for the display, count

  void SetDataSteps(std::vector<Step> steps) { dataSteps_ = std::move(steps); }
  void SetSoundStartup(Step step) { soundStartup_ = std::move(step); }
  void SetShutdownSteps(std::vector<Step> steps) { shutdownSteps_ = std::move(steps); }
  // Runs after the last system's update, before any draw, guarded as a system is.
  void SetAfterUpdate(Step step) { afterUpdate_ = std::move(step); }

  static constexpr float kMaxDt = 0.03f;  // a slow frame never moves the world further

  std::vector<ISystem*> systems_;
  double lastTicks_ = 0.0;   // milliseconds
  uint32_t frameCount_ = 0;
  float dt_ = 0.0f;          // seconds

 private:
  void PrintFrameDebug() const;
  // Writes a caught error to stderr, once: one that recurs every frame would
  // bury every other line.
  void Report(const EngineException& e);

  TickSource& ticks_;
  std::vector<Step> dataSteps_;
  Step soundStartup_;
  std::vector<Step> shutdownSteps_;
  Step afterUpdate_;
  std::set<std::string> said_;  // every error text already written
};
