#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "gameplay/PlayerBehavior.h"
#include "gameplay/PlayerObject.h"
#include "support/FakeInputSource.h"
#include "support/ObjectFixture.h"
#include "support/TempDir.h"

// The player's tuning as its module files give it.
struct PlayerTuning {
  float dashTime = 0.25f;
  float dashSpeed = 500.0f;
  float dashCooldown = 1.0f;
  float shootCooldown = 0.5f;
  float bulletSpeed = 1000.0f;
  float deathTime = 1.0f;
  float iFramesTime = 1.0f;
  float dashDamage = 1.0f;
  float bulletDamage = 1.0f;
  float movementSpeed = 700.0f;
  float boxYOffset = -150.0f;
  int hitpoints = 3;
};

// Player module files and controls in a fixture tree, a fake keyboard and
// mouse, a small bank with the player's sounds, and the animations and
// effects its states start. The process state is reset when it goes.
class PlayerFixture {
 public:
  static constexpr int kUp = 87, kLeft = 65, kDown = 83, kRight = 68, kDash = 2, kShoot = 1;

  explicit PlayerFixture(const PlayerTuning& tuning = {});
  ~PlayerFixture();
  PlayerFixture(const PlayerFixture&) = delete;
  PlayerFixture& operator=(const PlayerFixture&) = delete;

  // Builds the player as the level loader does (input on) and adds it at (x, y).
  PlayerObject& AddPlayer(float x = 0, float y = 0);
  // Samples the keyboard, then runs one update of the player.
  void Step(float dt);
  // Steps until every timer the construction started has run out; no keys change.
  void Settle();
  void KeyDown(int code) { input_->keyboard_.KeyDown(code); }
  void KeyUp(int code) { input_->keyboard_.KeyUp(code); }
  // Puts the mouse over a world point (in world units).
  void AimAt(glm::vec2 point);
  // How many listed instances the sound system holds for the event.
  static int Listed(const std::string& event);

  ObjectFixture data_;
  std::shared_ptr<FakeInputSource> input_ = std::make_shared<FakeInputSource>();
  PlayerObject* player_ = nullptr;
  PlayerBehavior* behavior_ = nullptr;

 private:
  TempDir sound_;
};
