#pragma once
#include <vector>

#include "core/ISystem.h"
#include "gameplay/Encounter.h"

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

  // Whether some encounter is under way.
  bool AnyActive() const;

  std::vector<Encounter> encounters_;  // the encounters not yet cleared, in file order
  bool encounterCleared_ = false;      // set when an encounter is cleared; a reset clears it

 private:
  EncounterManager() : ISystem("Encounter Manager") {}
  static EncounterManager* instance_;
};
