#pragma once
#include "core/IScene.h"

// The main level: loads level 2, plays the forest music, keeps the player inside
// the level's boundaries and offers the Ctrl debug keys. The map and objects
// are drawn by the render passes while this scene is live; it draws its fades.
class SceneGame : public IScene {
 public:
  SceneGame();  // writes "Game Load" and sets up at once

  void Load() override;
  void Initialize() override;
  void Update(float dt) override;
  void Draw() override;
  void Shutdown() override;
  void Unload() override;
  bool IsGameplay() const override { return true; }

 private:
  void DebugKeys();
  void PauseKey();
};

extern bool showDebugColliders;  // Ctrl+U in the level: collider overlays
