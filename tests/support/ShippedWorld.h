#pragma once
#include <filesystem>
#include <string>

#include <glm/vec4.hpp>

#include "core/GameObject.h"

// The game's own data read from the source tree (registry, module files, every
// animation) and its staged sounds, for tests of enemies and encounters built
// from the shipped files. The process state is reset when it goes.
class ShippedWorld {
 public:
  ShippedWorld();
  ~ShippedWorld();
  ShippedWorld(const ShippedWorld&) = delete;
  ShippedWorld& operator=(const ShippedWorld&) = delete;

  // The shipped player, added at (x, y); its input is never sampled.
  GameObject& AddPlayer(float x = 0, float y = 0);
  // A character of the shipped files, added at (x, y).
  GameObject& AddCharacter(const std::string& name, float x = 0, float y = 0);
  // Removes the object from the manager's list and deletes it, as the object
  // manager does with a dead one.
  static void Delete(GameObject& object);

  // How many listed instances the sound system holds under a short name.
  static int Listed(const std::string& name);
  // Starts the music event, so its parameters can be read back.
  static void StartMusic();
  // A parameter of the playing music event (-1 when it is not playing).
  static float Music(const std::string& parameter);

 private:
  std::filesystem::path before_;
};
