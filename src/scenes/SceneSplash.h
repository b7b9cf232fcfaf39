#pragma once
#include <array>
#include <string>

#include "core/IScene.h"

// The first scene: starts the music and shows three logos, each with its sound,
// cross-fading through black; a skip key ends it early. The loading scene follows.
class SceneSplash : public IScene {
 public:
  SceneSplash();  // writes "Splash Load", then runs Initialize

  void Load() override;
  void Initialize() override;  // the music, then "Splash Initialize"
  void Update(float dt) override;
  void Draw() override;
  void Shutdown() override;
  void Unload() override;
  void Teardown() override;  // the loading scene first, then Shutdown and Unload

  char logoDigit_ = '1';     // the next logo sound is "Logo" + this digit
  bool soundPlayed_ = false; // the current logo's sound has started
  bool overlayOn_ = false;   // the black cross-fade overlay is drawn
  float overlayAlpha_ = 0.0f;
  bool timerRunning_ = false;  // set by the first draw after the fade-in
  std::string logoTexture_ = "Splash";
  float timer_ = 2.0f;  // the phases are read off it as it runs below 0
  std::array<float, 4> phaseClocks_{};  // time since phases 1, 2, 4 and 5 began

 private:
  void AdvancePhases(float t, float dt);
  bool SkipKeyPressed() const;
};
