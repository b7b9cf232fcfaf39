#pragma once
#include "core/ISystem.h"

// The "Scene Manager" engine system.
class SceneManager : public ISystem {
 public:
  static SceneManager* GetInstance();     // created on first use
  static void DestroyInstance();  // deletes it and clears the global pointer

  // Deletes every scene from the front of the list (shutdown, before the managers go).
  static void DeleteAllScenes() {}

  void Initialize() override {}
  void Update(float dt) override { (void)dt; }
  void Draw() override {}

 private:
  SceneManager() : ISystem("Scene Manager") {}
  static SceneManager* instance_;
};

// Appends a pause overlay (focus lost during play).
void OpenPauseOverlay();
