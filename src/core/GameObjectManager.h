#pragma once
#include <glm/vec4.hpp>

#include "core/ISystem.h"

// The "Game Object Manager" engine system.
class GameObjectManager : public ISystem {
 public:
  static GameObjectManager* GetInstance();     // created on first use
  static void DestroyInstance();  // deletes it and clears the global pointer

  void Initialize() override {}
  void Update(float dt) override { (void)dt; }
  void Draw() override {}

 private:
  GameObjectManager() : ISystem("Game Object Manager") {}
  static GameObjectManager* instance_;
};

// True while a scene named "Game", "Tutorial" or "Ending" is live.
bool IsGameplaySceneActive();

// The Transform position of the object named "Player"; false when there is none.
bool FindPlayerPosition(glm::vec4& position);
