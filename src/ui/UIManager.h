#pragma once
#include "core/ISystem.h"

// The "UI Manager" engine system.
class UIManager : public ISystem {
 public:
  static UIManager* GetInstance();     // created on first use
  static void DestroyInstance();  // deletes it and clears the global pointer

  void Initialize() override {}
  void Update(float dt) override { (void)dt; }
  void Draw() override {}

 private:
  UIManager() : ISystem("UI Manager") {}
  static UIManager* instance_;
};
