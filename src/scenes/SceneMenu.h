#pragma once
#include "core/IScene.h"

// The main menu: the title picture with its pulsing character lighting, the
// menu music and particle lights, and the "MainMenu" buttons. Its set-up runs
// once it is the only live scene, so scenes still fading out have torn theirs
// down first. Leaving it resets the run; after "Play" the tutorial follows,
// or the level once the player has finished the tutorial.
class SceneMenu : public IScene {
 public:
  SceneMenu();  // writes "Menu Load"; sets up at once when no other scene is live

  void Load() override;
  void Initialize() override;  // the set-up, run once
  void Update(float dt) override;
  void Draw() override;
  void Shutdown() override;  // emitters and objects cleared
  void Unload() override;
  void Teardown() override;  // resets the run, then Shutdown, Unload and Play's scenes
  bool ParticlesOverPicture() const override { return true; }  // the lights over the title picture

  float lightAlpha_ = 1.0f;   // alpha of the character lighting
  bool lightRising_ = false;  // the lighting alpha is rising
  bool startGame_ = false;    // "Play" was chosen: the tutorial or the level follows

 private:
  void SetUpWhenAlone();
  void PulseLighting(float dt);
  bool setUpDone_ = false;
};

// The object the menu's particle lights hang on.
constexpr const char* kMenuLightsHolder = "InvisibleCollider";

// Puts a new run's state back: the main level's encounters read again, their
// live enemies forgotten and the difficulty at its start values.
void ResetRun();
