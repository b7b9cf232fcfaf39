#pragma once
#include <set>
#include <string>

#include <glm/vec2.hpp>

#include "FixedStepClock.h"
#include "LevelPlayer.h"
#include "Screenshots.h"
#include "ScriptedInput.h"

// The scripted player of a whole game: skips the splash, starts a game, pages
// through the tutorial, wins the level (LevelPlayer), watches the ending, the
// win screen and the credits, and quits from the menu. It acts once per frame
// on what the screen shows, and stops the game when it waits too long.
class Playthrough {
 public:
  // How far to play; short of the quit, the run ends by closing the window
  // (for a game whose later screens are still to come).
  enum class Until { Level, Credits, Quit };

  Playthrough(FixedStepClock& clock, Screenshots& shots, Until until);

  // The frame hook: runs at the start of every frame, before the game reads its input.
  void Frame();
  ScriptedInput& Input() { return input_; }

  // The whole game was played through to the quit prompt's "Yes".
  bool Finished() const;
  bool Stuck() const { return stuck_; }
  void PrintSummary(double wallSeconds) const;

 private:
  void OnSceneChange(const std::string& scene);
  void Splash();
  void Menu();
  void Tutorial();
  void Ending();
  void Win();
  void Credits();
  void Confirm();
  void Pause();
  // Points at a button of an active layer, rests there, then clicks it; true on the click.
  bool ClickButton(const std::string& action);
  // Stops the game when the current wait has lasted too long.
  void Watch();
  void Wait(const std::string& what, double limitSeconds);
  void ShotOnce(const std::string& name);
  void CloseWindow();

  FixedStepClock& clock_;
  Screenshots& shots_;
  ScriptedInput input_;
  LevelPlayer level_;
  std::string scene_;         // the scene a player looks at
  double sceneStart_ = 0.0;   // game time it appeared
  double lastAction_ = -1e9;  // game time of the last tap or click
  double pointerArrived_ = 0.0;
  double lastStatus_ = 0.0;  // game time of the last status line in the level
  std::string waitingFor_;
  double waitStart_ = 0.0;
  double waitLimit_ = 0.0;
  Until until_;
  bool stuck_ = false;
  bool levelDone_ = false;
  bool creditsSeen_ = false;
  bool quitConfirmed_ = false;
  std::set<std::string> shotsTaken_;
  int encountersAtStart_ = -1;  // in the level when it began
};
