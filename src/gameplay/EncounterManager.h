#pragma once
#include "core/ISystem.h"

// The "Encounter Manager" engine system.
class EncounterManager : public ISystem {
 public:
  static EncounterManager* GetInstance();     // created on first use
  static void DestroyInstance();  // deletes it and clears the global pointer

  void Initialize() override {}
  void Update(float dt) override { (void)dt; }
  void Draw() override {}

  // Puts every encounter back to its state before it was triggered (after the
  // player's death). Nothing to reset until encounters are loaded.
  void ResetEncounters() {}

 private:
  EncounterManager() : ISystem("Encounter Manager") {}
  static EncounterManager* instance_;
};
