#pragma once
#include "core/IScene.h"
#include "scenes/PageHistory.h"

// The pause menu and its settings and controls pages, over the scene it
// covers. Its builders pause the game; it switches its UI layers on while the
// game stays paused, draws the page's words and backdrop, and closes itself at
// its first update after someone else has unpaused.
class ScenePause : public IScene {
 public:
  static constexpr int kPausePage = 0;
  static constexpr int kSettingsPage = 1;
  static constexpr int kControlsPage = 2;

  ScenePause();  // "PauseGame", the forest stopped, the music paused, its bus mute toggled

  void Load() override {}
  void Initialize() override {}
  void Update(float dt) override;
  void Draw() override;
  void Shutdown() override {}
  void Unload() override {}
  // The bus mute toggled back, "UnpauseGame" and the forest (not from the main
  // menu), the music's pause state cleared.
  void Teardown() override;
  // One step back: to the page this one was opened from; from the first page
  // the game resumes (the menu's pages close).
  void StepBack();

  int page_ = kPausePage;      // 0 pause page, 1 settings, 2 controls
  bool fromMainMenu_ = false;  // opened by the main menu's settings button

 private:
  static constexpr int kNoPageYet = -1;
  int shownPage_ = kNoPageYet;  // the page whose layers the last update switched on
  PageHistory history_;
  bool skipShown_ = false;      // the last update showed "Skip tutorial"

  int OwnLayer() const;
  bool OffersSkip() const;  // over the live tutorial, not the main menu
  void DrawPageTexts();
};

// The pause binding is Pressed in this frame, and no key cap waits for a key.
bool PauseKeyPressed();

// The pause key over a playing scene: appends an overlay, pauses, and ends the
// scene's fade-in at once.
void OpenPauseFromKey(IScene& scene);

// Focus lost during play (the game is already paused): appends the pause page.
void OpenPauseOverlay();
