#pragma once
#include "scenes/IScene.h"

// The main menu: its title picture under its fades. Its set-up runs once it is
// the only live scene, so scenes still fading out have torn theirs down first.
class SceneMenu : public IScene {
 public:
  SceneMenu();  // writes "Menu Load"; sets up at once when no other scene is live

  void Load() override;
  void Initialize() override;  // the set-up, run once
  void Update(float dt) override;
  void Draw() override;
  void Shutdown() override;
  void Unload() override;
  void Teardown() override;  // "Play" builds the level

  bool startGame_ = false;  // "Play" was chosen

 private:
  void SetUpWhenAlone();
  bool setUpDone_ = false;
};
