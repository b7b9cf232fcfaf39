#pragma once
#include <string>

#include "core/GameObject.h"

// Every non-player character and every projectile, assembled from the module
// files of its name: both colliders, a behaviour, and hitpoints when given.
class Behavior;

class NPCObject : public GameObject {
 public:
  // Code 49 when a collider or the behaviour is missing, or when a name holding
  // "Projectile" brings a behaviour other than a ProjectileBehavior.
  explicit NPCObject(const std::string& name);

  // The timers, graphics, behaviour and physics, in that order.
  void Update(float dt) override;

 private:
  // A character aims at the player present now; a projectile's clocks start.
  void PrepareBehavior(Behavior* behavior);
};

// Lets levels, encounters and shooters build their characters as NPCObjects.
void InstallNPCFactory();
