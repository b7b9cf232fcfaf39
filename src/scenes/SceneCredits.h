#pragma once
#include "core/IScene.h"

// The credits overlay: an opaque backdrop, a scroll that unrolls between two
// rollers, then the credits lines rising over it until the last has passed
// the top. A left click or Escape closes it at any time; the scene below
// fades back in.
class SceneCredits : public IScene {
 public:
  SceneCredits();  // set up by the "Credits" action, not by itself

  void Load() override {}
  void Initialize() override {}
  void Update(float dt) override;
  void Draw() override;
  void Shutdown() override {}
  void Unload() override {}
  // Puts every line back at its start and reopens the pause overlay it
  // replaced, or hands the music back to the menu.
  void Teardown() override;

  float scrollSpeed_ = 80.0f;  // upward speed of the lines, text-frame units per second
  float fadeTimer_ = 0.0f;     // up to 1 after the fade-in: the scroll images' alpha
  float openTimer_ = 0.0f;     // up to 1.5 after that: the scroll opens
  bool returnToPause_ = false;  // the credits replaced a live pause overlay

 private:
  // Whether a scene the credits can return to is live and staying.
  static bool SceneBelowIsLive();
  void StartFadeInBelow();
  void DrawScroll();
  void DrawLines();
};
