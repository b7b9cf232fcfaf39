#pragma once
#include "core/ISystem.h"

// The "Sound System" engine system.
class SoundSystem : public ISystem {
 public:
  static SoundSystem* GetInstance();     // created on first use
  static void DestroyInstance();  // deletes it and clears the global pointer

  void Initialize() override {}
  void Update(float dt) override { (void)dt; }
  void Draw() override {}

 private:
  SoundSystem() : ISystem("Sound System") {}
  static SoundSystem* instance_;
};
