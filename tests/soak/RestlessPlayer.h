#pragma once
#include <random>
#include <string>

#include "ScriptedInput.h"

// A restless player's choices, one call a frame: in the level it walks, aims,
// shoots and dashes at random; it passes the other screens (splash, menu,
// tutorial, ending, win, pause) with the keys and buttons a player uses.
class RestlessPlayer {
 public:
  RestlessPlayer(ScriptedInput& input, unsigned seed) : input_(input), random_(seed) {}

  // Decides this frame's presses; t is seconds since the run began.
  void Act(double t);

  const std::string& Scene() const { return scene_; }  // the scene the player looks at
  double FirstPlay() const { return firstPlay_; }       // when the level was first entered; < 0 before
  long shots_ = 0, dashes_ = 0, levelEntries_ = 0;

 private:
  void Play(double t);
  void Click(const std::string& action, double t);
  void Tap(int key, double t);

  ScriptedInput& input_;
  std::mt19937 random_;
  std::string scene_;
  double sceneStart_ = 0.0, lastAction_ = 0.0;
  double firstPlay_ = -1.0;
};
