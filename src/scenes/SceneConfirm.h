#pragma once
#include "core/IScene.h"

// The yes/no prompt before returning to the main menu or quitting: while it
// lives only its own UI layer "Confirm" is active, over its question and backdrop.
class SceneConfirm : public IScene {
 public:
  SceneConfirm() : IScene("Confirm", 0.0f, 0.0f) {}

  void Load() override {}
  void Initialize() override {}
  void Update(float dt) override;  // every layer off but "Confirm"
  void Draw() override;            // adds the question's messages once per process
  void Shutdown() override {}
  void Unload() override {}
  void Teardown() override;  // "Confirm" off

  bool toMainMenu_ = false;  // the back-to-menu prompt; else the quit prompt
};
