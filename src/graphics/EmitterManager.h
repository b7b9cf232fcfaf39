#pragma once
#include "core/ISystem.h"

// The "Emitter Manager" engine system.
class EmitterManager : public ISystem {
 public:
  static EmitterManager* GetInstance();     // created on first use
  static void DestroyInstance();  // deletes it and clears the global pointer

  void Initialize() override {}
  void Update(float dt) override { (void)dt; }
  void Draw() override {}

 private:
  EmitterManager() : ISystem("Emitter Manager") {}
  static EmitterManager* instance_;
};
