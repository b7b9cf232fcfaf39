#pragma once
#include <vector>

#include <cereal/cereal.hpp>

#include "core/DataBounds.h"
#include "core/GameObject.h"

class PlayerBehavior;

// The player's controls file: key codes in the bindings' order, then the walking speed.
struct PlayerControls {
  int up_ = 0;
  int left_ = 0;
  int down_ = 0;
  int right_ = 0;
  int dash_ = 0;
  int shoot_ = 0;
  float movementSpeed_ = 0.0f;

  template <class Archive>
  void serialize(Archive& ar) {
    ar(CEREAL_NVP(up_), CEREAL_NVP(left_), CEREAL_NVP(down_), CEREAL_NVP(right_), CEREAL_NVP(dash_),
       CEREAL_NVP(shoot_), CEREAL_NVP(movementSpeed_));
    CheckBoundsOnLoad(ar, {{"movementSpeed_", movementSpeed_, DataBounds::kSpeed}});
  }
};

// The player: "Player"'s module files plus its controls, turning keys into
// movement, dashes and shots.
class PlayerObject : public GameObject {
 public:
  // Builds the whole player; code 49 when a module is missing. A missing or
  // malformed controls file raises the serialiser's error.
  PlayerObject();

  // Input first, then the timers, graphics, behaviour and physics.
  void Update(float dt) override;
  // Movement and the requests for the behaviour; nothing while disabled or locked.
  void HandleInput();
  // Fires a "PlayerProjectile" from the box centre towards the mouse.
  void ShootProjectile();
  // The six key codes from a list in the bindings' order (up, left, down,
  // right, dash, shoot); a list of fewer than six changes nothing.
  void SetControls(std::vector<int> controls);

  int lockTimer_ = -1;  // while this timer runs, input does nothing
  int up_ = 0;          // virtual-key codes
  int down_ = 0;
  int left_ = 0;
  int right_ = 0;
  int dash_ = 0;
  int shoot_ = 0;
  float movementSpeed_ = 0.0f;  // world units per second; also the dash aim's length
  bool inputEnabled_ = false;   // switched on by the level loader

 private:
  void ReadControls();
  void StartTimers();
  PlayerBehavior* behavior_ = nullptr;  // in modules_
};

// The first object of the player's kind in the object manager's list, or none.
GameObject* FindPlayerObject();

// Lets levels build their player records as a PlayerObject with input on.
void InstallPlayerFactory();
