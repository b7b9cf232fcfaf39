#pragma once
#include <glm/vec4.hpp>

#include "core/IScene.h"
#include "scenes/WorldMaps.h"

// The tutorial level: the Elder Kodama floats beside the player and speaks
// eight pages of two lines, turned with the space bar; the player cannot lose
// health. After the last page (or the pause page's skip, or Ctrl+2) the main
// level follows, unless the player left for the main menu.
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
  int ShadowMap() const override { return kTutorialShadowMap; }
  // Then, when continueToGame_ is set, the game scene, and the tutorial counts as finished.
  void Teardown() override;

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

// The hint under the Elder's words, in the tutorial and the ending.
constexpr const char* kSpacebarPrompt = "spacebar prompt";
// Adds it, centred, naming the page-turn key ("Press spacebar to continue."),
// unless an earlier scene did.
void AddContinuePrompt();

// Play's scenes: the tutorial until the player has finished it once, then the
// main level at once, over the background the tutorial would have set up.
void AppendPlayScenes();
