/*
 * Runs the registered systems through start-up, frames and teardown. RunFrame measures and clamps
 * the frame time, then updates, draws and waits; an EngineException from one system is reported
 * and the others still run, except that the quit code ends the update pass. The pause and running
 * flags are globals shared with the rest of the program.
 */
#include "core/Engine.h"

#include <SDL2/SDL.h>

#include <exception>
#include <iostream>

#include "core/DebugKeys.h"
#include "core/EngineException.h"
#include "core/EngineGlobals.h"
#include "core/FatalError.h"

bool isRunning = true;
bool isPaused = false;
float unscaledDt = 0.0f;

namespace {

constexpr int kQuitCode = 73;
constexpr int kF2 = 113;

}  // namespace

void Engine::Report(const EngineException& e) {
  // insert's second is true only for a text not seen before.
  if (said_.insert(e.message_).second) std::cerr << e.message_ << std::endl;
}

Engine::Engine(TickSource& ticks) : lastTicks_(ticks.Ticks()), ticks_(ticks) {}

void Engine::AddSystem(ISystem* system) {
  try {
    systems_.push_back(system);
  } catch (const std::exception& e) {
    std::cerr << "Failed to add " << system->name_ << "; " << e.what() << std::endl;
  }
}

void Engine::Initialize() {
  // A game without one of its lists would only look alive.
  for (const Step& step : dataSteps_) BuildOrStop(step);
  if (soundStartup_) soundStartup_();  // unguarded: the game cannot run without its sound banks
  // The count is fixed before the pass, so a system added during it waits for the next one, and
  // indexing survives the list's reallocation.
  const size_t count = systems_.size();
  for (size_t i = 0; i < count; ++i) {
    if (systems_[i]->name_ == "Sound System") continue;
    try {
      systems_[i]->Initialize();
    } catch (const EngineException& e) {
      Report(e);
    }
  }
}

void Engine::PrintFrameDebug() const {
  std::cout << "@@@@@@@@@@@START OF FRAME " << frameCount_ << "@@@@@@@@@@@@@" << '\n'
            << "dt = " << dt_ << "; FPS = " << (1.0f / dt_) << '\n'
            << std::flush;
}

void Engine::Update() {
  if (isPaused) dt_ = 0.0f;
  if (DebugKeyHeld(kF2)) PrintFrameDebug();
  const size_t count = systems_.size();
  for (size_t i = 0; i < count; ++i) {
    try {
      systems_[i]->Update(dt_);
    } catch (const EngineException& e) {
      Report(e);
      if (e.code_ == kQuitCode) {
        isRunning = false;
        // Skips the remaining systems and the after-update step; Draw then sees the cleared flag
        // and returns.
        return;
      }
    }
  }
  if (!afterUpdate_) return;
  try {
    afterUpdate_();
  } catch (const EngineException& e) {
    Report(e);
  }
}

void Engine::Draw() {
  if (!isRunning) return;
  const size_t count = systems_.size();
  for (size_t i = 0; i < count; ++i) {
    try {
      systems_[i]->Draw();
    } catch (const EngineException& e) {
      Report(e);
    }
  }
}

void Engine::Shutdown() {
  try {
    // The guard surrounds the whole loop, so an EngineException ends the remaining steps, but the
    // list is still cleared.
    for (const Step& step : shutdownSteps_) step();
  } catch (const EngineException& e) {
    Report(e);
  }
  systems_.clear();
  systems_.shrink_to_fit();
}

void Engine::RunFrame() {
  SDL_GL_SetSwapInterval(1);
  const double now = ticks_.Ticks();
  dt_ = static_cast<float>((now - lastTicks_) / 1000.0);
  lastTicks_ = ticks_.Ticks();
  // A 50 ms frame gives 0.05 and is cut to 0.03.
  if (dt_ > kMaxDt) dt_ = kMaxDt;
  // Taken after the clamp and before the pause zeroes dt_, so it keeps running while paused.
  unscaledDt = dt_;
  if (isPaused) dt_ = 0.0f;
  Update();
  Draw();
  if (isRunning) ticks_.AwaitFrameEnd();  // a frame that quit drew nothing to show
  ++frameCount_;
}
