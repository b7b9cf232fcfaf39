#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "PathGrid.h"

class GameObject;
class ScriptedInput;
class Screenshots;

// Something that hurts on contact, and where it is heading: position, velocity, reach.
struct Threat {
  glm::vec2 at;
  glm::vec2 velocity;
  float reach;
};

// Plays the level through the guardian's own bindings: walks to each spirit,
// leads it to the tree, and fights every encounter it runs into, until every
// spirit is rescued.
class LevelPlayer {
 public:
  LevelPlayer(ScriptedInput& input, Screenshots& shots) : input_(input), shots_(shots) {}

  // One frame of play at game time now; `goal` gets what it is after.
  void Frame(double now, std::string& goal);
  // Lets go of every key (the level is over or paused).
  void ReleaseAll();
  // Counts and reports what happened since the last frame (fights, rescues, falls).
  void Track();
  void PrintSummary() const;
  // Where the guardian is, its hitpoints and the enemies about, for a status line.
  std::string Status() const;
  // ", OUTSIDE the arena of <encounter>" while the guardian is out of the ring
  // of the fight under way (a soft lock: the barriers stay up); else "".
  std::string ArenaNote() const;

  int fights_ = 0;      // encounters started
  int clears_ = 0;      // encounters cleared
  int rescues_ = 0;
  int deaths_ = 0;
  int shots_fired_ = 0;
  int dashes_ = 0;

 private:
  void Fight(double now, std::string& goal);
  glm::vec2 SafestWay(glm::vec2 at, const std::vector<Threat>& threats, float speed, float& clearance) const;
  void Explore(double now, std::string& goal);
  // The walkable grid as it stands now (see the tree's keep-off circle).
  void BuildGrid();
  // Walks along a grid path to the box-centre point.
  void WalkTo(double now, glm::vec2 target);
  // Presses the movement keys for a direction (none for a zero vector).
  void Move(glm::vec2 direction);
  void AimAt(glm::vec2 world);
  GameObject* NextSpirit(bool& leading) const;
  std::string Where() const;

  ScriptedInput& input_;
  Screenshots& shots_;
  PathGrid grid_;
  std::vector<glm::vec2> path_;
  size_t pathIndex_ = 0;
  glm::vec2 pathGoal_{1e9f};
  double planTime_ = -1e9;
  glm::vec2 lastProgressPos_{0.0f};
  double lastProgressTime_ = 0.0;
  double sidestepUntil_ = -1.0;
  glm::vec2 sidestep_{0.0f};
  double lastShot_ = -1e9;
  double dashAimUntil_ = -1.0;
  double lastDash_ = -1e9;
  double fightStart_ = 0.0;
  double fightGridTime_ = -1e9;
  double fightClock_ = 0.0;  // game time as of the last frame
  int lastHp_ = 0;
  bool hurt_ = false;  // hitpoints went down since the last frame
  bool wasActive_ = false;
  int lastEncountersLeft_ = -1;
  int lastRescued_ = 0;
  bool wasDead_ = false;
  bool fightShot_ = false;
  bool outsideArena_ = false;  // reported when the guardian left the fight's ring
  std::vector<std::string> found_;
};
