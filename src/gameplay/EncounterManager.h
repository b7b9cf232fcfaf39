#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "gameplay/Encounter.h"

// The "Encounter Manager" engine system: triggers the level's encounters when
// the player steps into their rectangles, releases their waves one by one and
// clears them, raising the difficulty each time.
class EncounterManager : public ISystem {
 public:
  static EncounterManager* GetInstance();  // created on first use, with empty lists
  static void DestroyInstance();          // deletes it and clears the global pointer

  // Reads the main level's encounters.
  void Initialize() override;
  // Prune, triggers, waves and clears; runs every frame, also while paused.
  // With no player present nothing triggers, spawns or clears.
  void Update(float dt) override;
  void Draw() override {}

  // Reads the file's array into encounters_ (replacing it). A missing or
  // malformed file raises the serialiser's error, its text led by the path.
  void LoadEncounters(const std::string& path);
  // Puts every active encounter back to waiting (after the player's death):
  // barriers and live enemies removed, waves counted from the first again.
  void ResetEncounters();

  // Marks every live enemy dead (the debug skip of a wave); the object
  // manager deletes them at its next update.
  void KillLiveEnemies();

  // Whether some encounter is under way.
  bool AnyActive() const;

  static constexpr const char* kEncountersFile = "Data/Levels/Level2/encounters.json";

  std::vector<Encounter> encounters_;       // the encounters not yet cleared, in file order
  std::vector<std::int32_t> liveEnemies_;   // ids of wave objects not yet found dead, any encounter
  bool encounterCleared_ = false;           // set when an encounter is cleared; a reset clears it

 private:
  EncounterManager() : ISystem("Encounter Manager") {}
  void PruneLiveEnemies();
  void Trigger(Encounter& encounter);
  // False when the encounter was cleared and erased.
  bool Advance(Encounter& encounter);
  void Clear(Encounter& encounter);
  static EncounterManager* instance_;
};
