#pragma once
#include "core/ISystem.h"

// The "Animation" engine system.
class AnimationManager : public ISystem {
 public:
  static AnimationManager* GetInstance();     // created on first use
  static void DestroyInstance();  // deletes it and clears the global pointer

  void Initialize() override {}
  void Update(float dt) override { (void)dt; }
  void Draw() override {}

 private:
  AnimationManager() : ISystem("Animation") {}
  static AnimationManager* instance_;
};
