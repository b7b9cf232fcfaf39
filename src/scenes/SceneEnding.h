#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/IScene.h"

class GameObject;

// The finale after every spirit is rescued: under its fade-in the forest is
// healed, the spirits' houses light up and the guardian and the five spirits
// stand in a tableau; the Elder speaks three lines, paged with the space bar,
// fades away, and the camera zooms out while a cloud falls past. Then the win
// screen follows. It takes the level's objects over from the game scene.
class SceneEnding : public IScene {
 public:
  SceneEnding();  // writes "Ending Load" and sets up unless the level is still live

  void Load() override;
  void Initialize() override;  // the set-up; nothing while a "Game" scene is live
  void Update(float dt) override;
  void Draw() override;
  void Shutdown() override;  // the forest sound and every emitter go
  void Unload() override;    // objects, UI layers and effects go
  bool IsGameplay() const override { return true; }

  bool zoomSoundPlayed_ = false;
  bool stageStart_ = true;  // the current stage's entry actions are still to run
  int stage_ = 0;           // 0 wait, 1 lines 1-2, 2 line 3, 3 farewell, 4 zoom-out
  float timer_ = 3.0f;      // seconds left of a timed stage
  std::vector<glm::vec4> clouds_;  // world positions of the falling clouds
  bool initialised_ = false;
  glm::vec2 elderPosition_{100.0f, -225.0f};  // y carries the bob
  float clock_ = 0.0f;         // drives the bob and the pulse
  float elderAlpha_ = 0.75f;   // the shadow takes 0.75 of it
  float zoom_ = 1.0f;          // zoom-out factor, handed to the win screen

 private:
  void HealForest();
  void LightSpiritHouses();
  GameObject* PlaceGuardian();
  void HoldTableau(bool dropEmitters);
  void AddLights(const GameObject& player);
  void AddLines();
  void RunStage(float dt);
  void ZoomOut(float dt);
  void DrawElder();
  void DrawStageText();
};
