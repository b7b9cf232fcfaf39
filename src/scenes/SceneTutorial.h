#pragma once
#include <glm/vec4.hpp>

#include "core/IScene.h"

// The tutorial level: the Elder Kodama floats beside the player and speaks
// eight pages of two lines, turned with the space bar; the player cannot lose
// health. After the last page (or Ctrl+2) the main level follows, unless the
// player left for the main menu.
class SceneTutorial : public IScene {
 public:
  // Writes "Tutorial Load", sets up, appends the background and clears the
  // level-complete flag.
  SceneTutorial();

  void Load() override;
  void Initialize() override;  // level 1, the music, the prompt message, the first words
  void Update(float dt) override;
  void Draw() override;
  void Shutdown() override;  // loops stopped, emitters removed
  void Unload() override;    // objects, UI layers and effects cleared
  bool IsGameplay() const override { return true; }
  void Teardown() override;  // then the game scene when continueToGame_ is set

  glm::vec4 elderPosition_{0.0f};  // world units
  float elderBob_ = 0.0f;          // accumulated vertical bob
  float elderAlpha_ = 0.6f;        // the shadow uses 0.75 of it
  float elderClock_ = 0.0f;        // seconds since the tutorial started
  bool continueToGame_ = true;     // the teardown builds the game scene
  bool done_ = false;              // pages exhausted or skipped
  int pageCount_ = 8;
  int page_ = 1;                   // the page shown
  bool showLayer_ = false;         // the "Tutorial" layer is on this update

 private:
  void HealPlayer();
  void TurnPage();
  void PauseKey();
  void MoveElder(float dt);
  void DrawElder();
};

// The tutorial's own message: the hint under the Elder's words.
constexpr const char* kSpacebarPrompt = "spacebar prompt";
