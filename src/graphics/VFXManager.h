#pragma once
#include "core/ISystem.h"

// The "VFX Manager" engine system.
class VFXManager : public ISystem {
 public:
  static VFXManager* GetInstance();     // created on first use
  static void DestroyInstance();  // deletes it and clears the global pointer

  void Initialize() override {}
  void Update(float dt) override { (void)dt; }
  void Draw() override {}

 private:
  VFXManager() : ISystem("VFX Manager") {}
  static VFXManager* instance_;
};
